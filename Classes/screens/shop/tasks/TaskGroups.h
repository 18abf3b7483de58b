#pragma once

#include <vector>

#include "config/TableMng.h"

/// The tasks of one group, by ascending id.
inline std::vector<const CZnTaskInI*> SeperateTaskList(int group) {
    std::vector<const CZnTaskInI*> tasks;
    for (const auto& [id, task] : g_TableMng->tasks) {
        if (task.group == group) tasks.push_back(&task);
    }
    return tasks;
}

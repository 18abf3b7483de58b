#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "screens/lobby/lists/TableLists.h"

/// The screens that the hall leads to.
inline std::vector<std::pair<const char*, std::function<void()>>> ScreensToOpen() {
    return {{"the standard tables", CZunLyrPlaybz2::create}};
}

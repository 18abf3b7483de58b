#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Collects the log's lines while it lives.
struct LogCapture {
    LogCapture() {
        engine::log::setSink([this](auto, auto, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::log::setSink({}); }

    std::vector<std::string> lines;
};

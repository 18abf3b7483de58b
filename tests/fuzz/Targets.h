#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Takes any bytes at all, and must neither crash nor hang.
using FuzzTarget = std::function<void(std::string_view input)>;

/// For each folder of tests/fuzz/corpus, what makes its target. A target may own a running game.
const std::map<std::string, FuzzTarget (*)()>& FuzzTargets();

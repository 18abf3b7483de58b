#pragma once

namespace server {

/// The detail screen promises a break after every three levels. Late entry ends with the first.
constexpr int kLevelsBetweenBreaks = 3;
constexpr int kBreakSeconds = 30;

}  // namespace server

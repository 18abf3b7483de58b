#pragma once

#include <cstdint>

constexpr int kSeatCount = 3;

/// Where a player is drawn. The own seated player is always at the bottom.
enum class CZnSeatId : int32_t { Unassigned = -1, Left, Right, Bottom, Nowhere };

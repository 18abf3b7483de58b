#pragma once

#include <cmath>

#include "GavoCtrl/Engine.h"

/// Whether a finger's way leads further across than up or down, in whole points.
inline bool IsSideways(Point way) {
    return std::abs(std::trunc(way.y)) < std::abs(std::trunc(way.x));
}

/// Whether the way is enough to push aside something that wide.
inline bool IsSwipe(Point way, float width) {
    constexpr float kShareOfWidth = 0.3f;
    return IsSideways(way) && std::abs(way.x) >= std::trunc(kShareOfWidth * width);
}

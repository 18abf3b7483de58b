#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

/// Convex polygons in the plane, as the drawing code cuts pictures into pieces.
namespace engine::polygon {

/// The part of a convex polygon where `side(point)` is at most zero; `side` is linear.
template <class Side>
std::vector<Point> clip(const std::vector<Point>& polygon, Side side) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        const float a = side(from);
        const float b = side(to);
        if (a <= 0) kept.push_back(from);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
            const float t = a / (a - b);
            kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return kept;
}

inline float area(const std::vector<Point>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace engine::polygon

/*
 * Builds, applies and inverts affine maps.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::placing(Point pivot, Point position, float scaleX, float scaleY, float degrees) {
    Transform map{scaleX, 0, 0, scaleY, 0, 0};
    if (degrees != 0) {
        // Negated because y grows upwards, where a positive angle turns anticlockwise: 90 degrees
        // must send (1, 0) to (0, -1).
        const float radians = -degrees * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        map = {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, 0, 0};
    }
    // The map has no translation yet, so this difference is exactly what brings the scaled and
    // turned pivot to `position`.
    const Point offset = position - map.apply(pivot);
    map.tx = offset.x;
    map.ty = offset.y;
    return map;
}

Rect Transform::apply(const Rect& rect) const {
    const Point center = apply(rect.center());
    // Absolute values keep the extent positive under mirroring; a quarter turn makes 40 by 20 into
    // 20 by 40.
    const Size extent(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                      std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
    return {center - extent.center(), extent};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine

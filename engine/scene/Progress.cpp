#include "engine/scene/Progress.h"

#include <cmath>
#include <numbers>

#include "engine/draw/Renderer.h"

namespace engine {
namespace {

/// Where a ray from the centre leaves the unit square, `turns` of a circle clockwise from straight up.
Point onEdge(float turns, bool clockwise) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Point ray(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
    return anchor::kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Progress::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void Progress::draw(Renderer& renderer, const Transform& toWorld) {
    const Paint paint{color(), displayedOpacity()};
    const float fraction = percentage_ / 100;
    if (shape_ == Shape::Bar) {
        renderer.drawPart(frame(), {{{0, 0}, {fraction, 0}, {fraction, 1}, {0, 1}}}, toWorld, paint);
        return;
    }
    // Each quarter is a kite: the centre, the quarter's start, the picture's corner and the quarter's end.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        if (start >= fraction) break;
        const auto edge = [&](float turns) { return onEdge(std::min(turns, fraction), shape_ == Shape::Clockwise); };
        renderer.drawPart(frame(), {anchor::kCenter, edge(start), edge(start + 0.125f), edge(start + 0.25f)}, toWorld,
                          paint);
    }
}

}  // namespace engine

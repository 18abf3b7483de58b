/*
 * Computes each easing curve directly from the elapsed fraction, with no state between calls.
 */
#include "engine/actions/Easing.h"

namespace engine {
namespace {

float bounceOut(float t) {
    // An upward parabola with its lowest point at `middle`. Neighbouring hops meet at 1: at t =
    // 4/11 the first gives 7.5625 * 16/121 = 1 and the second 0.25 + 0.75.
    const auto hop = [t](float middle, float depth) { return 7.5625f * (t - middle) * (t - middle) + 1 - depth; };
    if (t < 4 / 11.f) return hop(0, 1);
    if (t < 8 / 11.f) return hop(6 / 11.f, 1 / 4.f);
    if (t < 10 / 11.f) return hop(9 / 11.f, 1 / 16.f);
    return hop(10.5f / 11, 1 / 64.f);
}

}  // namespace

float ease(Easing easing, float t) {
    constexpr float kOvershoot = 1.7f;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        // Passes 1 before it settles: t = 0.5 gives 1.0875.
        case Easing::BackOut: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Easing::BounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace engine

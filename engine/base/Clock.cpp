/*
 * Gives steady and wall time from std::chrono or, while stepped, from one nanosecond counter that
 * advance() moves.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> stepped = false;
std::atomic<int64_t> steppedNanoseconds = 0;
std::atomic<int64_t> wallStartMilliseconds = 0;

}  // namespace

double steadySeconds() {
    if (stepped) return static_cast<double>(steppedNanoseconds) / 1e9;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t wallMilliseconds() {
    if (stepped) return wallStartMilliseconds + steppedNanoseconds / 1'000'000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void useSteppedTime(int64_t wallSeconds) {
    // The counter is never reset, so what it already holds is taken off: at 5 s, a wall time of
    // 100 s stores 95,000 ms. This is set before `stepped`, so that readers don't combine stepped
    // mode with an old start.
    wallStartMilliseconds = wallSeconds * 1000 - steppedNanoseconds / 1'000'000;
    stepped = true;
}

void useRealTime() {
    stepped = false;
}

bool isStepped() {
    return stepped;
}

void advance(double seconds) {
    steppedNanoseconds += std::llround(seconds * 1e9);
}

}  // namespace engine::clock

#pragma once

#include <cstdint>

/// The one source of time. It follows the machine's clocks until the driver takes it over. Thread-safe.
namespace engine::clock {

/// Seconds since an arbitrary start; never jumps.
double steadySeconds();

/// Milliseconds since 1970, as the device believes.
int64_t wallMilliseconds();
inline int64_t wallSeconds() {
    return wallMilliseconds() / 1000;
}

/// Stops the clock at a wall time; from now on only advance() moves it.
void useSteppedTime(int64_t wallSeconds);
void useRealTime();
bool isStepped();
void advance(double seconds);

}  // namespace engine::clock

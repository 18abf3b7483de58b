#pragma once

#include <functional>

#include "engine/base/MainThread.h"

/// Runs the work once, on the main thread, in the next frame. The host calls back on any thread, where the scene must
/// not be touched, so this goes through the engine's queue.
inline void CallFunctionImmediately(std::function<void()> work) {
    if (work) engine::postToMainThread(std::move(work));
}

#pragma once

#include <functional>

namespace engine {

/// Queues work for the start of the next frame. The one engine call, beside the log and the clock, that any
/// thread may make.
void postToMainThread(std::function<void()> work);

/// Runs what was queued before this call. The frame loop calls it.
void runPostedWork();

/// Forgets what is queued, at shut-down.
void dropPostedWork();

}  // namespace engine

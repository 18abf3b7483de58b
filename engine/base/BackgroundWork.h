#pragma once

#include <atomic>

namespace engine {

/// Held while another thread does something that takes real time, such as a download. Whoever steps the clock by
/// hand gives such work a chance to finish first.
class BackgroundWork {
public:
    BackgroundWork() { ++count_; }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork() { --count_; }

    static bool isUnderWay() { return count_ > 0; }

private:
    static inline std::atomic<int> count_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace server {

/// The server's time, and the work that waits for it. Work should hold ids, not references: its table may be gone.
class Timers {
public:
    /// Seconds that never jump.
    double Now() const { return steady_; }
    /// Seconds since 1970.
    int64_t WallSeconds() const { return wall_; }

    /// Runs in a later step, also for no delay.
    void After(double seconds, std::function<void()> work);
    void Every(double seconds, std::function<void()> work);

    void SetTime(double steadySeconds, int64_t wallSeconds);
    void RunDue();

private:
    double steady_ = 0;
    int64_t wall_ = 0;
    std::multimap<double, std::function<void()>> waiting_;
};

}  // namespace server

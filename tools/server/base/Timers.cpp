/*
 * Keeps work sorted by the time it is due and runs it when RunDue is called after SetTime.
 */
#include "tools/server/base/Timers.h"

#include <vector>

namespace server {

void Timers::After(double seconds, std::function<void()> work) {
    waiting_.emplace(steady_ + seconds, std::move(work));
}

void Timers::Every(double seconds, std::function<void()> work) {
    After(seconds, [this, seconds, work = std::move(work)] {
        work();
        Every(seconds, work);
    });
}

void Timers::SetTime(double steadySeconds, int64_t wallSeconds) {
    steady_ = steadySeconds;
    wall_ = wallSeconds;
}

void Timers::RunDue() {
    // Due work is taken out first, because running it may add more. What it adds waits for the
    // next RunDue.
    std::vector<std::function<void()>> due;
    while (!waiting_.empty() && waiting_.begin()->first <= steady_) {
        due.push_back(std::move(waiting_.extract(waiting_.begin()).mapped()));
    }
    for (const auto& work : due) work();
}

}  // namespace server

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Sums of frame times fall a hair short of round durations; this much early still counts as due.
inline constexpr float kTimeTolerance = 1e-4f;

/// One node's running actions and timers. Node is its public face.
class Timeline {
public:
    explicit Timeline(Node& node) : node_(node) {}

    /// Steps every running node: first all actions, then all timers. What starts meanwhile waits for the next step.
    static void stepAll(float seconds);
    static void forgetAll();

    void run(Action action, int tag);
    void stop(int tag);
    void stopAll();
    bool hasActions() const { return !actions_.empty(); }

    void startTimer(std::string key, Callback<void(float)> callback, float seconds, bool repeats);
    void stopTimer(const std::string& key);
    void stopAllTimers();

    void startAnimating();

private:
    struct RunningAction;
    struct Timer;

    void enlist();
    void stepActions(float seconds);
    void stepTimers(float seconds);

    Node& node_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool animates_ = false;
    bool enlisted_ = false;
};

}  // namespace engine

/*
 * Steps the actions and timers of the nodes listed in busyNodes. A node joins the list when it
 * gets something to step, and stepAll() drops it once nothing is left. Callbacks may start and
 * stop entries at any moment, so the step functions walk copies of the lists, skip entries flagged
 * as stopped and leave those stamped with the current step for the next one.
 */
#include "engine/actions/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The nodes that have something to step, in the order in which they got it.
std::vector<Weak<Node>> busyNodes;
uint64_t currentStep = 0;

/// Takes the matching entries out, and tells a step that is walking over them.
template <class Entry, class Predicate>
void stopWhere(std::vector<std::shared_ptr<Entry>>& entries, Predicate matches) {
    // The assignment is intended: the new flag is also the answer that removes the entry.
    std::erase_if(entries, [&](const auto& entry) { return entry->stopped = entry->stopped || matches(*entry); });
}

}  // namespace

struct Timeline::RunningAction {
    Action action;
    int tag;
    uint64_t startStep = currentStep;
    Action::Run run;
    bool stopped = false;
};

struct Timeline::Timer {
    std::string key;
    Callback<void(float)> callback;
    float interval;
    bool repeats;
    uint64_t startStep = currentStep;
    double elapsed = 0;
    bool stopped = false;
};

void Timeline::stepAll(float seconds) {
    ++currentStep;
    // Nodes that join during the step lie beyond this count and wait. The loop goes by index
    // because the list may grow and move; it must not shrink before both phases are over.
    const size_t count = busyNodes.size();
    for (const auto phase : {&Timeline::stepActions, &Timeline::stepTimers}) {
        for (size_t i = 0; i < count; ++i) {
            // The strong reference keeps the node alive even if its own callback removes it.
            const Ref<Node> node = busyNodes[i].get();
            if (node && node->isRunning()) (node->timeline().*phase)(seconds);
        }
    }
    std::erase_if(busyNodes, [](const Weak<Node>& node) {
        if (!node) return true;
        Timeline& timeline = node->timeline();
        // Worked out afresh after both phases, so a node that is dropped here can join again
        // later.
        timeline.enlisted_ = timeline.animates_ || !timeline.actions_.empty() || !timeline.timers_.empty();
        return !timeline.enlisted_;
    });
}

void Timeline::forgetAll() {
    for (Node* node : std::exchange(busyNodes, {})) {
        // Clearing the flag lets a node that lives on join the list again.
        if (node) node->timeline().enlisted_ = false;
    }
}

void Timeline::enlist() {
    if (!std::exchange(enlisted_, true)) busyNodes.emplace_back(&node_);
}

void Timeline::stepActions(float seconds) {
    for (const auto& running : std::vector(actions_)) {
        if (running->stopped || running->startStep == currentStep || !node_.isRunning()) continue;
        if (!running->run) running->run = running->action.start(node_);
        if (running->run({node_, seconds, running->stopped})) {
            // Matched by address, since several actions may share a tag.
            stopWhere(actions_, [&](const RunningAction& each) { return &each == running.get(); });
        }
    }
}

void Timeline::stepTimers(float seconds) {
    if (animates_) node_.animate(seconds);
    for (const auto& timer : std::vector(timers_)) {
        if (timer->stopped || timer->startStep == currentStep || !node_.isRunning()) continue;
        timer->elapsed += seconds;
        if (timer->elapsed + kTimeTolerance < timer->interval) continue;
        // Taken out before the callback, which may therefore start a new timer under the same key.
        if (!timer->repeats) stopTimer(timer->key);
        // The callback gets the time that really passed: an interval of 0.5 in steps of 0.2 fires
        // at 0.6 and counts from 0 again. A timer fires at most once a step.
        timer->callback(static_cast<float>(std::exchange(timer->elapsed, 0)));
    }
}

void Timeline::run(Action action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag}));
    enlist();
}

void Timeline::stop(int tag) {
    stopWhere(actions_, [tag](const RunningAction& running) { return running.tag == tag; });
}

void Timeline::stopAll() {
    stopWhere(actions_, [](const RunningAction&) { return true; });
}

void Timeline::startTimer(std::string key, Callback<void(float)> callback, float seconds, bool repeats) {
    for (const auto& timer : timers_) {
        // A repeating timer that is started again only changes its interval; it keeps its callback
        // and the time already counted.
        if (repeats && timer->repeats && timer->key == key) {
            timer->interval = seconds;
            return;
        }
    }
    stopTimer(key);
    timers_.push_back(std::make_shared<Timer>(Timer{std::move(key), std::move(callback), seconds, repeats}));
    enlist();
}

void Timeline::stopTimer(const std::string& key) {
    stopWhere(timers_, [&key](const Timer& timer) { return timer.key == key; });
}

void Timeline::stopAllTimers() {
    stopWhere(timers_, [](const Timer&) { return true; });
}

void Timeline::startAnimating() {
    animates_ = true;
    enlist();
}

}  // namespace engine

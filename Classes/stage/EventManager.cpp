/*
 * Passes each event to the registered observers in order. Removal during a delivery only nulls the
 * slot, so the indices of running loops stay right; the nulls are erased when the outermost
 * delivery ends.
 */
#include "stage/EventManager.h"

#include <algorithm>

EventObserver::~EventObserver() {
    EventManager::sharedEventManager()->removeObserver(this);
}

EventManager* EventManager::sharedEventManager() {
    // Never freed: observers still unregister while the process exits.
    static auto* const manager = new EventManager;
    return manager;
}

void EventManager::addObserver(EventObserver* observer) {
    removeObserver(observer);
    observers_.push_back(observer);
}

void EventManager::removeObserver(EventObserver* observer) {
    std::ranges::replace(observers_, observer, nullptr);
    if (deliveries_ == 0) std::erase(observers_, nullptr);
}

void EventManager::notifyEventFinished(const GameEvent& event) {
    ++deliveries_;
    // The size is read anew on each pass, so an observer added meanwhile also gets this event.
    for (size_t i = 0; i < observers_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
        if (observers_[i]) observers_[i]->onEventDone(event);
    }
    if (--deliveries_ == 0) std::erase(observers_, nullptr);
}

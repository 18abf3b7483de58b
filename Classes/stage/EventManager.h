#pragma once

#include <variant>
#include <vector>

struct COneMyJn;
namespace engine {
class Texture;
}

/// A player's photo is ready to be drawn.
struct AvatarReady {
    int accountId;
    engine::Texture* texture;
};

/// How many people play at one table level.
struct LevelPlayerCount {
    int level;
    int players;
};

/// The tables at which the player who was asked about sits.
struct SeatedTables {
    const std::vector<COneMyJn>* tables;
};

/// What an event points to is valid only while it is being delivered.
using GameEvent = std::variant<AvatarReady, LevelPlayerCount, SeatedTables>;

/// Hears every event once it is registered. It unregisters by itself when it dies.
class EventObserver {
public:
    virtual ~EventObserver();
    virtual void onEventDone(const GameEvent& event) = 0;
};

/// Tells screens and cells about things that arrive from outside. Main thread only.
class EventManager {
public:
    static EventManager* sharedEventManager();

    /// An observer that is already registered moves to the end.
    void addObserver(EventObserver* observer);
    void removeObserver(EventObserver* observer);

    /// Calls the observers in order, at once. They may add and remove observers, and post events, meanwhile.
    void notifyEventFinished(const GameEvent& event);

private:
    std::vector<EventObserver*> observers_;  // during a delivery, a removed observer leaves a null behind
    int deliveries_ = 0;
};

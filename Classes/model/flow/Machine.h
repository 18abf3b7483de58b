#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/flow/State.h"

namespace engine {
class Node;
}

/// True while the main state is current. Only then does the connection watch for a silent link.
inline bool g_in_gm = false;

/// Keeps the game's states by name and switches between them.
class CZunMachine {
public:
    explicit CZunMachine(engine::Node* owner = nullptr) : owner_(owner) {}
    virtual ~CZunMachine() = default;

    /// The node that drives the machine each frame.
    engine::Node* Owner() const { return owner_; }

    /// Of two states with one name, the first stays.
    void reg_state(std::unique_ptr<CZunState> state);
    CZunState* GetRegState(std::string_view name) const;
    CZunState* GetRegState(const CZunState& prototype) const { return GetRegState(prototype.GetName()); }

    /// Asks for the state named like `prototype`. The switch waits for the next update_delay, so that a screen is
    /// never torn down under its own handler. A later request replaces an earlier one, also when it asks for the
    /// current state, which is entered again at once.
    void trans_state(const CZunState& prototype);
    /// Switches at once.
    void trans_state(std::string_view name);

    /// The step of each frame: counts the current state's delay down and makes a pending switch.
    void update_delay(float seconds);
    bool process_event(const IZunEvent& event);

    /// Leaves the current state for none.
    void terminate();
    /// Enters a state without leaving the current one, which resume_state returns to.
    void trans_resume_state(const CZunState& prototype);
    void resume_state();
    void resume_msg();

protected:
    /// Gets the events that the current state did not handle.
    virtual bool try_event(const IZunEvent&) { return false; }

private:
    void GoToNext();

    std::map<std::string, std::unique_ptr<CZunState>, std::less<>> states_;
    CZunState* saved_ = nullptr;
    CZunState* current_ = nullptr;
    CZunState* next_ = nullptr;
    engine::Node* owner_ = nullptr;
};

#pragma once

#include <string_view>

#include "model/flow/Events.h"

class CZunMachine;

/// One state of the game's top-level flow.
class CZunState {
public:
    virtual ~CZunState() = default;

    /// The key under which the machine keeps the state.
    virtual std::string_view GetName() const = 0;

    virtual void enter_state() = 0;
    virtual void exit_state() = 0;
    /// True when the event was handled.
    virtual bool react_event(const IZunEvent& event) = 0;

    /// A transition to this state was requested while it is current.
    virtual void re_enter_state() {}
    /// Takes what this state needs from the prototype that requested it.
    virtual void copy_evn(const CZunState& /*prototype*/) {}
    /// Runs before each attempt to leave; the state stays while its delay is above zero.
    virtual void enable_delay() {}
    virtual void resume_state() {}
    virtual void resume_msg() {}

protected:
    bool delaying_ = false;
    float delay_seconds_ = 0;
    CZunMachine* machine_ = nullptr;

private:
    friend class CZunMachine;
};

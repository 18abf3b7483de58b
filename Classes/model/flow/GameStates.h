#pragma once

// The game's top-level flow: splash, login, role creation and the main game. Tables live under the main state.
// What each state does is in model/handlers/GameStates.cpp.

#include "model/flow/State.h"

class CZunGmIdle final : public CZunState {
public:
    std::string_view GetName() const override { return "CZunGmIdle"; }
    void enter_state() override;
    void exit_state() override {}
    bool react_event(const IZunEvent& event) override { return event.Is<CEvnUpdate>(); }
};

class CZunGmLogin final : public CZunState {
public:
    std::string_view GetName() const override { return "CZunGmLogin"; }
    void enter_state() override;
    void exit_state() override;
    void re_enter_state() override;
    bool react_event(const IZunEvent& event) override { return event.Is<CEvnUpdate>(); }
};

class CZunGmRole final : public CZunState {
public:
    CZunGmRole() = default;
    explicit CZunGmRole(bool marked) : marked_(marked) {}

    std::string_view GetName() const override { return "CZunGmRole"; }
    void enter_state() override;
    void exit_state() override;
    /// The request's mark comes over with it.
    void copy_evn(const CZunState& prototype) override;
    bool react_event(const IZunEvent& event) override { return event.Is<CEvnUpdate>() || event.Is<CEvnInPswd>(); }

    /// Set by the request that led here; cleared when the state is left.
    bool Marked() const { return marked_; }

private:
    bool marked_ = false;
};

class CZunGmMain final : public CZunState {
public:
    std::string_view GetName() const override { return "CZunGmMain"; }
    void enter_state() override;
    void exit_state() override;
    void enable_delay() override { delaying_ = true; }
    bool react_event(const IZunEvent& event) override;
};

/// Asks for the login state, unless the player wants the opening story.
void NtfLoginLyr();

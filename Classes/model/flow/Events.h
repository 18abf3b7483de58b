#pragma once

/// Something that the current game state may react to.
class IZunEvent {
public:
    virtual ~IZunEvent() = default;

    template <class Event>
    bool Is() const {
        return dynamic_cast<const Event*>(this) != nullptr;
    }
};

/// Posted once a frame, with that frame's time.
class CEvnUpdate final : public IZunEvent {
public:
    explicit CEvnUpdate(float seconds = 0) : seconds(seconds) {}

    float seconds;
};

/// The application came back to the foreground, or the connection came back after a loss.
class CEvnWakeup final : public IZunEvent {
public:
    explicit CEvnWakeup(bool linkRestored = false) : linkRestored(linkRestored) {}

    /// The link was lost, and with it whatever the server was sending then.
    bool linkRestored;
};

/// A password was entered.
class CEvnInPswd final : public IZunEvent {};

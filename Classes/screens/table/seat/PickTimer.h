#pragma once

#include <cstdint>

#include "GavoCtrl/Engine.h"

namespace engine {
class Progress;
}

/// The ring that runs down around the picture of the player whose turn it is. Its position is the ring's centre.
/// It only shows the time: when that is up, the server acts.
class PickTimer final : public Node {
public:
    /// From here on the ring is red and the seconds are written in it.
    static constexpr int kWarningSeconds = 30;

    /// `warned` is called once in each turn.
    PickTimer(bool large, Callback<void()> warned) : large_(large), on_warning_(std::move(warned)) {}
    bool init() override;

    void Start(int secondsLeft, int secondsTotal);
    void ClosePickTimer();
    /// 0 while no timer runs.
    int SecondsLeft() const { return seconds_left_; }

private:
    void UpdatePickTimer();
    void Warn();

    bool large_;
    Callback<void()> on_warning_;
    int64_t deadline_ = 0;
    int seconds_left_ = 0;
    int seconds_total_ = 1;

    Sprite* mask_ = nullptr;
    Sprite* red_ring_ = nullptr;
    engine::Progress* spent_ = nullptr;
};

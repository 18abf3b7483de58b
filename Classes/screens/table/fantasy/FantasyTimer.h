#pragma once

#include "GavoCtrl/Engine.h"

class CZunText;
namespace engine {
class Progress;
}

/// The seconds that a player has left, in a ring around the node's origin. Nothing happens when they run out.
class FantasyTimer final : public Node {
public:
    /// The ring turns red for the last `warningSeconds`.
    explicit FantasyTimer(float warningSeconds) : warning_seconds_(warningSeconds) {}

    /// Less than a second stops and hides it.
    void EnableTimer(int seconds, int total);

private:
    bool init() override;
    void UpdateTimer(float elapsed);

    const float warning_seconds_;
    float left_ = 0;
    float total_ = 0;
    Sprite* calm_ring_ = nullptr;
    Sprite* red_ring_ = nullptr;
    engine::Progress* spent_ = nullptr;
    CZunText* seconds_ = nullptr;
};

#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"
#include "stage/EventManager.h"

/// A player's picture cut to a circle, anchored at its centre. Given the player's id, it changes to the player's own
/// photo when there is one.
class RoundAvatar final : public Node, private EventObserver {
public:
    static constexpr std::string_view kRing = "SmallImg/bkgIconCircle.png";
    static constexpr std::string_view kOwnRing = "SmallImg/bkgIconCircleGd.png";

    explicit RoundAvatar(float diameter);
    /// An empty file name gives an empty circle.
    static RoundAvatar* create(std::string_view file, float diameter);

    void SetPicture(std::string_view file);
    /// Lays a ring over the picture's edge.
    RoundAvatar* WithRing(std::string_view file = kRing);
    /// Asks for the player's photo, and shows it when it comes.
    RoundAvatar* WithPhotoOf(int accountId);

private:
    enum Child { kPicture = 1, kRingPicture };

    void onEventDone(const GameEvent& event) override;
    void Show(Node* circle);

    int account_id_ = 0;
};

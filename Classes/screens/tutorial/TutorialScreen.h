#pragma once

#include "stage/PopupLayer.h"

enum class ValueChange : int32_t;

/// What the welcome, the lesson and the test share. They come and go without an animation, and no touch gets past them.
class TutorialScreen : public PopupLayer {
public:
    TutorialScreen() : PopupLayer(kNoPop) {}

    void NtfEnterScene() override { SetBlocked(false); }
    void NtfExitScene() override;
    bool touchBegan(const Touch& touch) override;

protected:
    /// Whether the player has neither completed nor abandoned the tutorial, and so may still earn its reward.
    static bool IsPending();
    /// Tells the server how the tutorial ended, while that is pending.
    static void Report(ValueChange outcome);

    /// Closes the screen. A player who may still earn the reward gets the test.
    void Skip();
    /// A button that leads on: it grows, and its words have an orange outline.
    static Placed<CZunButton> AddWarmButton(Node* parent, std::string_view picture, std::string_view words);
};

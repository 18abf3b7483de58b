#pragma once

#include "GavoCtrl/scroll/ViewLR.h"

/// The carousel: a swipe turns one card, and the card in the middle is enlarged.
class CZunViewLRCenter final : public CZunViewLR {
public:
    /// With a card's width plus the gap equal to the pitch, the offset centres the first card on the stage.
    static constexpr float kPitch = 700;
    static constexpr Point kFirstCardOffset{218, 0};

    static CZunViewLRCenter* create(Size size) { return engine::create<CZunViewLRCenter>(size); }
    using CZunViewLR::CZunViewLR;

    void AddViewCell(CZunCell* cell) override;

    /// From 0. It outlives ResetView, so that a refilled carousel can return to its card.
    int CurrentIndex() const { return index_; }
    /// Makes the first card the current one, without scrolling.
    void InitView();
    /// Jumps to the current card, or to the last when there are fewer now.
    void setContentPos();

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void OnLetGo() override {}
    /// Turns to the card that the swipe ending there asks for, and enlarges it.
    void Settle(const Touch& touch);
    /// The offset that shows the card.
    Point Select(int index);
    void ScaleCurrent(float scale, bool animated);

    int index_ = 0;
    float swipe_start_ = 0;
};

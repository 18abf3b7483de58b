#pragma once

#include "GavoCtrl/Engine.h"

/// What a switch is made of. The mask is opaque where the two sides show; the labels may be left out.
struct SwitchParts {
    Sprite* mask = nullptr;
    Sprite* on = nullptr;
    Sprite* off = nullptr;
    Sprite* thumb = nullptr;
    Label* onLabel = nullptr;
    Label* offLabel = nullptr;
};

/// A switch's face: the on side, the thumb and the off side slide together behind the mask's window.
class CZnSwitchSprite final : public Node {
public:
    explicit CZnSwitchSprite(const SwitchParts& parts) : parts_(parts) {}

    Sprite* getThumbSprite() const { return parts_.thumb; }
    float onSideWidth() const { return parts_.on->width(); }
    float offSideWidth() const { return parts_.off->width(); }

    static float getOnPosition() { return 0; }
    float getOffPosition() const { return parts_.thumb->width() / 2 - onSideWidth(); }
    float getSliderXPosition() const { return slider_x_; }
    /// Kept between the off and the on position.
    void setSliderXPosition(float x);

private:
    bool init() override;
    void needsLayout();

    const SwitchParts parts_;
    float slider_x_ = 0;
};

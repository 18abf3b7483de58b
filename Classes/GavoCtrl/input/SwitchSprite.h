#pragma once

#include <string>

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
class CZnSwitchSprite final : public Node, public act::TweenTarget {
public:
    explicit CZnSwitchSprite(const SwitchParts& parts) : parts_(parts) {}

    Sprite* getOnSprite() const { return parts_.on; }
    Sprite* getOffSprite() const { return parts_.off; }
    Sprite* getThumbSprite() const { return parts_.thumb; }
    Label* getOnLabel() const { return parts_.onLabel; }
    Label* getOffLabel() const { return parts_.offLabel; }
    // Each replaces one part. Only a label may be null.
    void setOnSprite(Sprite* sprite) { SetPart(parts_.on, sprite, window_, kSideZ); }
    void setOffSprite(Sprite* sprite) { SetPart(parts_.off, sprite, window_, kSideZ); }
    void setThumbSprite(Sprite* sprite) { SetPart(parts_.thumb, sprite, this, kTopZ); }
    void setOnLabel(Label* label) { SetPart(parts_.onLabel, label, window_, kTopZ); }
    void setOffLabel(Label* label) { SetPart(parts_.offLabel, label, window_, kTopZ); }

    float onSideWidth() const { return parts_.on->width(); }
    float offSideWidth() const { return parts_.off->width(); }

    // The ends of the slide.
    float getOnPosition() const { return on_position_; }
    float getOffPosition() const { return off_position_; }
    void setOnPosition(float x) { on_position_ = x; }
    void setOffPosition(float x) { off_position_ = x; }
    float getSliderXPosition() const { return slider_x_; }
    /// Kept between the off and the on position.
    void setSliderXPosition(float x);
    /// The switch slides the face by the key "sliderXPosition".
    void updateTween(float value, const std::string& key) override;

private:
    static constexpr int kSideZ = 0, kTopZ = 1;

    bool init() override;
    void needsLayout();

    template <class Part>
    void SetPart(Part*& slot, Part* part, Node* holder, int z) {
        if (slot) slot->removeFromParent();
        slot = part;
        if (part) holder->addChild(part, z);
        needsLayout();
    }

    SwitchParts parts_;
    Node* window_ = nullptr;
    float on_position_ = 0;
    float off_position_ = 0;
    float slider_x_ = 0;
};

#pragma once

#include "GavoCtrl/Control.h"

/// A horizontal slider, from 0 to 1 at first. It calls nobody: its owner reads the value.
class CZunUISlider final : public CZunRGBA {
public:
    /// Without pictures, until initWithSprites.
    static CZunUISlider* create() { return engine::create<CZunUISlider>(); }
    static CZunUISlider* create(std::string_view background, std::string_view progress, std::string_view thumb);

    /// False, with a log line, when a sprite is missing.
    bool initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb);
    Sprite* getBackgroundSprite() const { return background_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }
    // Each replaces one sprite; the slider keeps its size.
    void setBackgroundSprite(Sprite* sprite);
    void setProgressSprite(Sprite* sprite);
    void setThumbSprite(Sprite* sprite);

    float getValue() const { return value_; }
    void setValue(float value);

    // The track's ends. Moving one past the other pushes that one along.
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);

    // How far a drag can go: the whole track, until these are set.
    float getMinimumAllowedValue() const { return minimum_allowed_; }
    float getMaximumAllowedValue() const { return maximum_allowed_; }
    void setMinimumAllowedValue(float value) { minimum_allowed_ = value; }
    void setMaximumAllowedValue(float value) { maximum_allowed_ = value; }

    void needsLayout() override;
    bool isTouchInside(const Touch& touch) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { setSelected(false); }
    void touchCancelled(const Touch&) override { setSelected(false); }

private:
    /// In the order of drawing.
    enum Child { kBackground, kProgress, kThumb };

    Sprite* background_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    float minimum_allowed_ = 0;
    float maximum_allowed_ = 1;
};

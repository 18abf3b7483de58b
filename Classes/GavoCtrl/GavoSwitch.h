#pragma once

#include "GavoCtrl/Control.h"
#include "GavoCtrl/input/SwitchSprite.h"

/// An on/off switch, on at first. A tap toggles it; a drag leaves it on the side where it ends.
class CZunSwitch final : public CZunRGBA {
public:
    using Handler = Callback<void(CZunSwitch*)>;

    /// Null when a sprite is missing.
    static CZunSwitch* create(const SwitchParts& parts);

    /// Called at the end of a touch, before the state changes.
    void AttachHandler(Handler handler) { handler_ = std::move(handler); }
    void CallHandler() { handler_(this); }

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);

    void needsLayout() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    bool initWithMaskSprite(const SwitchParts& parts);

    Handler handler_;
    CZnSwitchSprite* face_ = nullptr;
    float grip_ = 0;  ///< From the face's position to the finger.
    bool moved_ = false;
    bool on_ = true;
};

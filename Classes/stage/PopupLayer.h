#pragma once

#include <string_view>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/GavoLayer.h"

/// A screen or panel that pops in and out: the common entrance and exit, and the common frame.
class PopupLayer : public CZunLayer {
public:
    /// The scale from which it grows and to which it shrinks; with kNoPop it comes and goes in the next frame.
    explicit PopupLayer(float popScale = kCommonPopScale) : pop_scale_(popScale) {}

    void NtfEnterScene() override { PopIn(pop_scale_); }
    void NtfExitScene() override { PopOut(pop_scale_, {this, &PopupLayer::OnClosed}); }

    /// Takes the layer off the stack, if it is there, and runs its exit.
    void Close();

protected:
    /// Called at the end of the exit, when the layer has just been removed.
    virtual void OnClosed() {}
    /// What the back button does after its sound.
    virtual void OnClickBack() { Close(); }

    /// The touchBegan of a small popup: a touch beside it closes it, and goes no further.
    bool TouchInsideOrClose(const Touch& touch);

    /// Darkens all that lies behind, also while the layer is still small. At z 0.
    Placed<Sprite> AddDimmer();
    /// The dimmer, and the large dialog frame at z 1.
    Placed<Sprite> AddFrame();
    /// A picture in the frame's title bar, at z 5.
    Placed<Sprite> AddTitle(std::string_view file);
    /// In the frame's corner, at z 10.
    Placed<CZunButton> AddBackButton();
    /// All of the above.
    void AddDialog(std::string_view titleFile);

private:
    float pop_scale_;
};

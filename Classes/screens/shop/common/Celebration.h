#pragma once

#include "stage/PopupLayer.h"

/// A moment of spinning lights over the whole screen, in which something new is shown. Any touch ends it.
class Celebration : public PopupLayer {
public:
    void NtfEnterScene() override { CZunLayer::NtfEnterScene(); }
    void NtfExitScene() override;

protected:
    void CloseAfter(float seconds) { after(seconds, {this, &Celebration::Close}); }

private:
    bool init() override;
    bool touchBegan(const Touch& touch) override;
};

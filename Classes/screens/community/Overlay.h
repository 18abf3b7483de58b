#pragma once

#include "stage/PopupLayer.h"

/// The touch priority of a panel that lies over its parent's lists and buttons.
inline constexpr int kOverlayPriority = -100;

/// The narrow panel that a screen adds as its child to offer something about one player. It takes touches at once,
/// and a touch beside it closes it.
class PlayerOverlay : public PopupLayer {
public:
    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

protected:
    PlayerOverlay() : PopupLayer(kNoPop) {
        setSize({288, 446});
        setTouchPriority(kOverlayPriority);
        SetBlocked(false);
    }

    void AddGround();
};

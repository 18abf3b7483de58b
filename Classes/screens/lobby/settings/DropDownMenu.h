#pragma once

#include "stage/PopupLayer.h"

/// Short cuts that drop down under a button of a lobby screen. No screen has such a button at present.
class CZunLyrSubSet final : public PopupLayer {
public:
    CZunLyrSubSet() : PopupLayer(kNoPop) {}
    static CZunLyrSubSet* create();

    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

private:
    bool init() override;
};

/// The handler for such a button of a table list or the room list: hangs the menu under it.
void OnClickSet(const Node* button);

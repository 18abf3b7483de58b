#pragma once

#include "stage/PopupLayer.h"

/// Short cuts that drop down under a button of a lobby screen. No screen has such a button at present.
class CZunLyrSubSet final : public PopupLayer {
public:
    CZunLyrSubSet() : PopupLayer(kNoPop) {}
    /// Serves as the handler of the button under which it is to hang.
    static CZunLyrSubSet* create(const Node* button);

    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

private:
    bool init() override;
};

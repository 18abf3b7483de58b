#pragma once

#include "GavoCtrl/GavoLayer.h"

/// A layer that draws its children only inside its own rectangle. Nested clips do not intersect: the inner one holds.
class CZunClip : public CZunLayer {
public:
    CZunClip() { setClipsToBounds(true); }

    static CZunClip* create(Size size = kDesignSize) {
        auto* clip = engine::create<CZunClip>();
        clip->setSize(size);
        return clip;
    }
};

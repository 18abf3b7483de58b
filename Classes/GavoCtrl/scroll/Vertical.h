#pragma once

#include <algorithm>

#include "GavoCtrl/scroll/Gallery.h"

/// The vertical pager: each page lies below the one before it.
class CZunVertical final : public CZunGallery {
public:
    static CZunVertical* create(Size size) { return engine::create<CZunVertical>(size); }
    explicit CZunVertical(Size size) : CZunGallery(size, Axis::Vertical, 0) {}

    void ResetVertical() { ResetGallery(); }
    /// The touch lock is the horizontal pagers' alone.
    bool touchBegan(const Touch& touch) override { return ScrollArea::touchBegan(touch); }

private:
    void PlacePage(CZunCell& page, float lengthBefore) override { page.setPosition(0, -lengthBefore); }
    Point OffsetFor(float lengthBefore) const override { return {0, lengthBefore}; }
    Limits GetLimits() const override { return {0, std::max(GetContainerSize().height - height(), 0.0f)}; }
};

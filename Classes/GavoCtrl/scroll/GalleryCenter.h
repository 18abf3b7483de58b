#pragma once

#include "GavoCtrl/scroll/Gallery.h"

/// A gallery whose pages are anchored at their centres.
class CZunGalleryCenter final : public CZunGallery {
public:
    static CZunGalleryCenter* create(Size size) { return engine::create<CZunGalleryCenter>(size); }
    explicit CZunGalleryCenter(Size size) : CZunGallery(size) {}

    /// After each snap the pages move on to the right by half a page, which centres one of half the gallery's width.
    bool halfPage = false;

    void SetContentOffset(Point offset) { setContentOffset(offset); }

private:
    void PlacePage(CZunCell& page, float lengthBefore) override {
        page.setAnchor(anchor::kCenter);
        page.setPosition(OnAxis(lengthBefore) + page.size().center());
    }

    void OnSnapped() override {
        if (halfPage) AdjustScrollView4();
    }

    void AdjustScrollView4() {
        const CZunCell* page = GetPage(CurrentPageNumber());
        if (page) SlideTo(GetContainerPos() + OnAxis(page->width() / 2), kPageTurnSeconds);
    }
};

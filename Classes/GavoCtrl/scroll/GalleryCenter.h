#pragma once

#include "GavoCtrl/scroll/Gallery.h"

/// A gallery whose pages are anchored at their centres.
class CZunGalleryCenter final : public CZunGallery {
public:
    static CZunGalleryCenter* create(Size size) { return engine::create<CZunGalleryCenter>(size); }
    explicit CZunGalleryCenter(Size size) : CZunGallery(size) {}

    /// After each snap the pages move on to the right by half a page, which centres one of half the gallery's width.
    bool halfPage = false;

    /// Whether the last step of the last drag went left, or nowhere.
    bool WasDraggedLeft() const { return dragged_left_; }
    void SetContentOffset(Point offset) { setContentOffset(offset); }

private:
    void PlacePage(CZunCell& page, float lengthBefore) override {
        page.setAnchor(anchor::kCenter);
        page.setPosition(OnAxis(lengthBefore) + page.size().center());
    }

    void OnDragged(float step) override { dragged_left_ = step <= 0; }

    // Judged where the snap put them, a page turns after half its width either way; judged where the half page
    // leaves them, the page before the centred one would count as the current page.
    float SightShift() const override {
        const CZunCell* page = GetPage(CurrentPageNumber());
        return halfPage && page ? page->width() / 2 : 0;
    }

    void OnSnapped() override {
        if (halfPage) AdjustScrollView4();
    }

    void AdjustScrollView4() {
        const CZunCell* page = GetPage(CurrentPageNumber());
        if (page) SlideTo(GetContainerPos() + OnAxis(page->width() / 2), kPageTurnSeconds);
    }

    bool dragged_left_ = false;
};

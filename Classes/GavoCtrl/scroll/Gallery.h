#pragma once

#include "GavoCtrl/scroll/ScrollArea.h"

/// The horizontal pager: a released drag snaps to a page. Pages count from 1.
class CZunGallery : public ScrollArea {
public:
    using SwitchHandler = Callback<void(CZunCell*)>;

    static CZunGallery* create(Size size) { return engine::create<CZunGallery>(size); }
    explicit CZunGallery(Size size) : CZunGallery(size, Axis::Horizontal, 5) {}

    /// While set, every touch is refused and pages turn only by ActivePage and ShowPage.
    bool touchLock = false;

    /// Called with the page whenever another one becomes current.
    void SetSwitchHandler(SwitchHandler handler) { on_switch_ = std::move(handler); }

    /// The page stays hidden until the pager next moves.
    void AddPage(CZunCell* page);
    void ResetGallery();
    CZunCell* GetPage(int number) const { return GetCellByIndex(number - 1); }
    int PageCount() const { return CellCount(); }
    /// 0 until a page has been shown.
    int CurrentPageNumber() const { return number_; }

    // A number out of range means the first or the last page.
    /// Slides to the page.
    void ActivePage(int number);
    /// Jumps to the page.
    void ShowPage(int number);
    void ShowAllPages();

    /// Adds the strip with the page counter.
    void AddGalleryInf();
    void RefPgNumInf();

    void SetContainerPos(Point offset) { setContentOffset(offset); }
    void SetContainerPosition(float scrolled) { setContentOffset({GetContainerPos().x, -scrolled}); }

    /// Shows the pages that are in sight, and finds the current one.
    void UpdateContent() override;
    bool touchBegan(const Touch& touch) override;

protected:
    CZunGallery(Size size, Axis axis, float smallestStep) : ScrollArea(size, axis, {smallestStep, 1}) {}

    /// Where a page stands that has pages of that length before it.
    virtual void PlacePage(CZunCell& page, float lengthBefore) { page.setPosition(lengthBefore, 0); }
    /// The container's offset that brings such a page into sight.
    virtual Point OffsetFor(float lengthBefore) const { return {-lengthBefore, 0}; }
    virtual void OnSnapped() {}
    /// How far the pages stand to the right of where a snap puts them.
    virtual float SightShift() const { return 0; }

private:
    float LengthBefore(int number) const;
    /// The first page whose middle is in sight; 0 when there is none.
    int PageInSight() const;
    void SlideToPage(int number);
    void Snap();
    void OnCoastingOver() override;
    void OnCaught() override { Snap(); }

    SwitchHandler on_switch_;
    Weak<CZunCell> current_page_;
    Label* counter_ = nullptr;
    int number_ = 0;
};

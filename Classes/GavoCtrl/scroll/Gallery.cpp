/*
 * Lays pages end to end and keeps the page number, the visible pages and the counter in step with
 * the container's offset. Drags, coasting and slides all reach UpdateContent, which picks the
 * current page from what is in sight. ShowPage jumps without that call and so does the same
 * bookkeeping itself.
 */
#include "GavoCtrl/scroll/Gallery.h"

#include <algorithm>
#include <utility>

#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/scroll/PageCounter.h"

void CZunGallery::AddPage(CZunCell* page) {
    page->setVisible(false);
    // Measured before the insert, while PageCount() + 1 still means all the pages already there
    // and not the new one.
    PlacePage(*page, LengthBefore(PageCount() + 1));
    InsertCell(page, Cells().size(), 0);
}

void CZunGallery::ResetGallery() {
    ForgetTouches();
    RemoveAllCells();
    current_page_ = nullptr;
    number_ = 0;
    RefPgNumInf();
}

float CZunGallery::LengthBefore(int number) const {
    float length = 0;
    for (int earlier = 1; earlier < number; ++earlier) length += Along(GetPage(earlier)->size());
    return length;
}

void CZunGallery::ActivePage(int number) {
    if (number == number_ || PageCount() == 0) return;
    number_ = std::clamp(number, 1, PageCount());
    SlideToPage(number_);
}

void CZunGallery::ShowPage(int number) {
    if (number == number_ || PageCount() == 0) return;
    number_ = std::clamp(number, 1, PageCount());
    JumpTo(OffsetFor(LengthBefore(number_)));
    CZunCell* page = GetPage(number_);
    current_page_ = page;
    on_switch_(page);
    page->setVisible(true);
    RefPgNumInf();
}

void CZunGallery::ShowAllPages() {
    for (CZunCell* page : Cells()) page->setVisible(true);
}

void CZunGallery::AddGalleryInf() {
    if (!counter_) {
        AddCounterStrip(*this, kDimPicture);
        counter_ = AddCounter(*this, CounterSide::Right);
    }
    RefPgNumInf();
}

void CZunGallery::RefPgNumInf() {
    // An empty gallery reads 00/01.
    if (counter_) SetCounter(*counter_, number_, std::max(PageCount(), 1));
}

int CZunGallery::PageInSight() const {
    for (int number = 1; number <= PageCount(); ++number) {
        // In a window of 300 with pages of 300 at 0 and 300, an offset of -140 puts the first
        // middle at 10, so page 1 is in sight; at -160 it falls to -10 and page 2 is found at 290.
        const float middle = Along(GetPage(number)->unscaledBounds().center() + GetContainerPos()) - SightShift();
        if (middle >= 0 && middle <= Along(size())) return number;
    }
    return 0;
}

void CZunGallery::UpdateContent() {
    const Rect window(-GetContainerPos(), size());
    for (CZunCell* page : Cells()) page->setVisible(page->unscaledBounds().intersects(window));
    if (const int inSight = PageInSight()) {
        number_ = inSight;
        CZunCell* page = GetPage(number_);
        // Slides come through here at every step, so the handler is called only when the page
        // differs from the last one reported.
        if (std::exchange(current_page_, page) != page) on_switch_(page);
    }
    RefPgNumInf();
}

bool CZunGallery::touchBegan(const Touch& touch) {
    return !touchLock && ScrollArea::touchBegan(touch);
}

void CZunGallery::SlideToPage(int number) {
    SlideTo(OffsetFor(LengthBefore(number)), kPageTurnSeconds, [this] { OnSnapped(); });
}

void CZunGallery::Snap() {
    // With no page in sight the number is 0, which has no length before it, so the slide goes to
    // the front.
    SlideToPage(PageInSight());
}

void CZunGallery::OnCoastingOver() {
    // Beyond an end the spring back is already under way, and a snap would replace it.
    if (!relocateContainer()) Snap();
}

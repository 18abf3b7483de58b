/*
 * Replaces the carousel of the ordinary tab by a gallery with two levels to a page and a row of
 * dots under it. The base class calls InitLayerPT to build the pages and ShowTab to clear them
 * away for the VIP tab, which still uses the carousel. Page switches come back through
 * OnSwitchGallery to light the matching dot.
 */
#include "screens/lobby/lists/PagedLists.h"

#include "GavoCtrl/scroll/Gallery.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/lobby/lists/TableCards.h"

namespace {

constexpr std::string_view kDot = "SmallImg/bkg_point02.png";
constexpr std::string_view kLitDot = "SmallImg/bkg_point01.png";

}  // namespace

void PagedTableList::ShowTab(bool vip) {
    TableList::ShowTab(vip);
    // Only for the VIP tab: on the way back the base builds the pages before it calls
    // ShowTab(false), so removing them here would empty the tab.
    if (vip) RemovePages();
}

void PagedTableList::RemovePages() {
    if (pages_) pages_->removeFromParent();
    if (dots_) dots_->removeFromParent();
}

void PagedTableList::InitLayerPT() {
    RemovePages();
    pages_ = Add(CZunGallery::create({width(), 420})).At(0, 90).Z(100);
    CZunCell* page = nullptr;
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(Kind().ordinary)) {
        // The third level finds two tables on the page and opens the next; the opener stands left
        // at 296, its partner at 840.
        const bool startsPage = !page || page->childCount() == 2;
        if (startsPage) {
            page = CZunCell::create(pages_->size());
            page->SetForwardsTouches(true);
            pages_->AddPage(page);
        }
        page->Add(LevelTable(level, Kind().levelTable))
            .CenterAt(startsPage ? 296 : 840, 170)
            .Grows()
            .OnTap({this, &PagedTableList::OnClickItem});
    }
    // Before the switch handler, which looks up a dot for each page by its tag.
    AddPoints();
    pages_->SetSwitchHandler({this, &PagedTableList::OnSwitchGallery});
    pages_->ShowPage(1);
}

void PagedTableList::AddPoints() {
    const int count = pages_->PageCount();
    dots_ = Add(Group()).At(width() / 2, 70).Z(100);
    // Centres the row with 30 points between dots: three pages give -30, 0 and 30, four give -45,
    // -15, 15 and 45.
    for (int page = 1; page <= count; ++page) AddTo(dots_, Picture(kDot)).At(15 * (2 * page - count - 1), 0).Tag(page);
}

void PagedTableList::OnSwitchGallery() {
    OnChangePoint(pages_->CurrentPageNumber());
}

void PagedTableList::OnChangePoint(int current) {
    for (int page = 1; page <= pages_->PageCount(); ++page) {
        dots_->child<Sprite>(page)->setPicture(page == current ? kLitDot : kDot);
    }
}

CGavoLyrPlaybzCell::CGavoLyrPlaybzCell(const CZnBoardItm& level) {
    setSize(AddTo(this, LevelTable(level, kStandardList.levelTable))->size());
}

void CGavoLyrPlaybzCell::setHighlighted(bool highlighted) {
    // The table is the only child that the constructor adds, so the cell itself keeps its size.
    NtfRunScaleAction(children().front(), 0.2f, highlighted ? 1.1f : 1);
}

#include "screens/lobby/lists/PagedLists.h"

#include "GavoCtrl/scroll/Gallery.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/lobby/lists/TableCards.h"

void PagedTableList::ShowTab(bool vip) {
    TableList::ShowTab(vip);
    if (pages_) pages_->removeFromParent();
    if (dots_) dots_->removeFromParent();
}

void PagedTableList::InitLayerPT() {
    pages_ = Add(CZunGallery::create({width(), 420})).At(0, 90).Z(100);
    dots_ = Add(Group()).At(width() / 2, 70).Z(100);
    CZunCell* page = nullptr;
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(Kind().ordinary)) {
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
    pages_->SetSwitchHandler({this, &PagedTableList::OnSwitchGallery});
    pages_->ShowPage(1);
    OnSwitchGallery();
}

void PagedTableList::OnSwitchGallery() {
    dots_->removeAllChildren();
    for (int number = 1; number <= pages_->PageCount(); ++number) {
        const bool current = number == pages_->CurrentPageNumber();
        AddTo(dots_, Picture(current ? "SmallImg/bkg_point01.png" : "SmallImg/bkg_point02.png"))
            .At(15 * (2 * number - pages_->PageCount() - 1), 0);
    }
}

CGavoLyrPlaybzCell::CGavoLyrPlaybzCell(const CZnBoardItm& level) {
    setSize(AddTo(this, LevelTable(level, kStandardList.levelTable))->size());
}

void CGavoLyrPlaybzCell::setHighlighted(bool highlighted) {
    NtfRunScaleAction(children().front(), 0.2f, highlighted ? 1.1f : 1);
}

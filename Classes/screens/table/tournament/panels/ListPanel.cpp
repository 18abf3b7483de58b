/*
 * Builds the band of captions and the rows that the detail lists share. The subclasses keep one
 * order: ResetList puts an empty view under the tag kList, AddRow appends to it, and ShowRows lays
 * it out. AddRow and ShowRows find the view by that tag, so they work on the one that the last
 * ResetList made.
 */
#include "screens/table/tournament/panels/ListPanel.h"

#include "screens/Screen.h"

ListPanel::ListPanel(std::initializer_list<Column> columns) {
    setSize({900, 415});
    SetBlocked(false);
    Add(Picture("SmallImg/bkg_jbdetails_top.png")).CornerAt(3, 360).Z(20);
    Add(Picture("SmallImg/bkg_jbdetails_top.png")).CornerAt(451, 360).Z(20).FlipX();
    for (const auto& [caption, x] : columns) Add(PlainText(caption, 22, {164, 199, 255})).CornerAt(x, 370).Z(2);
    ResetList();
}

void ListPanel::ResetList(Point corner, float height) {
    // The message is a sibling of the view, so replacing the view would leave it standing.
    removeChildByTag(kEmptyMessage);
    Replace(kList, CZunView::create({width(), height})).At(corner).Z(20);
}

CZunCell* ListPanel::AddRow() {
    CZunCell* row = CZunCell::create("SmallImg/bkg_task_list.png");
    List()->AddViewCell(row);
    return row;
}

void ListPanel::ShowRows(std::string_view emptyMessage, Point at, int z) {
    List()->NtfLayoutCell2();
    if (List()->GetFrontCell() || emptyMessage.empty()) return;
    Replace(kEmptyMessage, PlainText(emptyMessage, 24)).At(at).Z(z);
}

void ListPanel::AddPlace(CZunCell* row, int place) {
    if (!AddMedal(row, place, {122, 20}))
        row->Add(AddNumImg(place, DigitStyle::Count)).At(122, 30, anchor::kBottom).Z(4);
}

bool ListPanel::AddMedal(Node* parent, int place, Point foot) {
    if (place < 1 || place > 3) return false;
    // The base stands 10 below the medal and one layer behind it.
    AddTo(parent, Picture(Format("SmallImg/imgRankBkg00%d.png", place))).At(foot - Point(0, 10), anchor::kBottom).Z(3);
    AddTo(parent, Picture(Format("ImgIcon/icnList0%d.png", place))).At(foot, anchor::kBottom).Z(4);
    return true;
}

/*
 * Draws the hall's ranking from the store's lobby list and acts as its table view's own source of
 * rows. An empty list makes init and RefMine send a request and set a time to look again. RefMine
 * then ends the first-load phase, which changes what an empty list shows.
 */
#include "screens/lobby/hall/TopList.h"

#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/hall/TopListRow.h"
#include "screens/lobby/profile/ViewPlayer.h"

namespace {

const std::vector<CZnTopDT>& Entries() {
    return g_pDTMng->GetTopList(CZnTopType::Lobby);
}

}  // namespace

bool CZunLyrLeft::init() {
    setSize({361, 432});
    Add(Picture("SmallImg/A11_beijing01.png")).CornerAt(0, 0);
    TableSource& source = *this;
    rows_ = Add(engine::create<engine::TableView>(source, Size(333, 380))).At(9, 10).Z(10).Tag(kRows).Priority(10000);
    if (Entries().empty()) {
        Add(CZnWaitND::create(size())).Z(20)->BeginWait("正在获取数据 ...", 1);
        Request(1);
    }
    SetBlocked(false);
    return true;
}

void CZunLyrLeft::Request(float lookAgainAfter) {
    CZnCSReqDT::PostToSever(DataSet::LobbyTopList);
    NtfRefAfter(lookAgainAfter);
}

void CZunLyrLeft::RefMine() {
    first_load_ = false;
    // Asks again at each look while nothing has come: first after 1 second, then every 5.
    if (Entries().empty()) Request(5);
    rows_->reload();
}

void CZunLyrLeft::MoveIn() {
    stopAllActions();
    // The target is absolute, so a slide cut short by stopAllActions still ends at x 0.
    runAction(act::sequence({act::delay(0.1f), act::moveTo(0.2f, {0, y()})}));
}

// Always the whole way out, from wherever the panel stood.
void CZunLyrLeft::MoveOut() {
    stopAllActions();
    setX(0);
    runAction(act::moveTo(0.2f, {-width(), y()}));
}

size_t CZunLyrLeft::rowCount() const {
    // No row at all until the first look, then a single one, which cellForRow fills through
    // ShowEmpty.
    if (Entries().empty()) return first_load_ ? 0 : 1;
    return Entries().size();
}

float CZunLyrLeft::rowHeight() const {
    return GavoLeftItem::kSize.height;
}

engine::TableCell* CZunLyrLeft::cellForRow(size_t row, engine::TableCell* reusable) {
    auto* item = reusable ? static_cast<GavoLeftItem*>(reusable) : engine::create<GavoLeftItem>();
    // Rows count from 0 and places from 1, so row 0 shows place 1.
    row < Entries().size() ? item->setData(Entries()[row], row + 1) : item->ShowEmpty();
    return item;
}

void CZunLyrLeft::cellTapped(engine::TableCell& cell) {
    NtfPlayDefBtnSnd();
    ViewPlayer(static_cast<GavoLeftItem&>(cell).AccountId());
}

void CZunLyrLeft::OnClickViewItem(GavoLeftItem& row) {
    cellTapped(row);
    g_GmAnaly->NtfOnEvent("炫富View", "Target", "%d", row.AccountId());
}

/*
 * Lists a tournament's tables from the data store, each with its seated players and its highest
 * and lowest chips. A tap on a row's button sends the request to watch that table.
 */
#include "screens/table/tournament/panels/TablesPanel.h"

#include <algorithm>

#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"

void CZunLyrMatchTable::RefTableInfor(int champId) {
    champ_id_ = champId;
    ResetList();
    if (const std::vector<CZnTblInf>* tables = g_pDTMng->GetOneTableInf(champId)) {
        for (const CZnTblInf& table : *tables) AddTableInfoToCell(AddRow(), table);
    }
    ShowRows("没有牌桌详情信息", {448, 236}, 10);
}

void CZunLyrMatchTable::AddTableInfoToCell(CZunCell* row, const CZnTblInf& table) {
    // The id goes on the row and on the button; OnClickSider is static, so the button is its only
    // source for it.
    GavoSetUDT(row, table.tableId);
    row->SetForwardsTouches(true);
    row->Add(Button({105, 40}, "BtnImg/btn_friend01.png", "BtnImg/btn_friend02.png"))
        .At(753, 27)
        .Z(10)
        .Caption("旁  观")
        .UserValue(table.tableId)
        .OnTap(OnClickSider);
    row->Add(AddNumImg2(table.tableId, DigitStyle::Plain)).At(85, 36, anchor::kBottom).Z(4);

    std::vector<int32_t> chips;
    // The pictures start 5 further left for each one counted: a count of 4 gives 215.
    auto x = static_cast<float>(235 - 5 * table.GetJnCount());
    for (const ChampSeat& seat : table.seats) {
        if (!seat.IsTaken()) continue;
        chips.push_back(seat.chips);
        x += row->Add(Picture("SmallImg/E11_xiaotouxiang.png")).CornerAt(x, 36).Z(30)->width();
    }
    // minmax needs at least one value, so a table with nobody seated shows 0 twice.
    if (chips.empty()) chips.push_back(0);
    const auto [lowest, highest] = std::ranges::minmax(chips);
    row->Add(AddNumImg(highest, DigitStyle::Count)).At(430, 36, anchor::kBottom).Z(4).Scale(0.65f);
    row->Add(AddNumImg(lowest, DigitStyle::Plain)).At(620, 36, anchor::kBottom).Z(4);
}

void CZunLyrMatchTable::OnClickSider(CZunButton* button) {
    const int tableId = GavoGetUDT(button);
    if (tableId == 0) return;
    NtfBeginWait("正在查找牌桌 ...", 10);
    CZnCSPlayOp::PostToSever(0, PlayOp::WatchTable, tableId);
}

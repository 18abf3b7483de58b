/*
 * Lists the tables in g_pDTMng->history, a row for each, and opens the viewer over the list when a
 * row is tapped. The rows are not tied to the history, so InitPokerList has to run again after the
 * history changes, as it does when the player clears it.
 */
#include "screens/table/history/HistoryList.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/text/Calendar.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "model/store/HistoryFile.h"
#include "screens/Screen.h"
#include "screens/table/history/HistoryViewer.h"

CZunLyrHisList* CZunLyrHisList::create() {
    return OpenScreen<CZunLyrHisList>(StageTag::HistoryList);
}

bool CZunLyrHisList::init() {
    AddDialog("ImgIcon/imgTxtHistoryPoker.png");
    Add(Picture("SmallImg/bkgHisList.png")).At(568, 120, anchor::kLowerRight).Z(10);
    Add(Picture("SmallImg/bkgHisList.png")).CornerAt(568, 120).FlipX().Z(10);
    list_ = Add(CZunView::create({894, 388})).At(120, 129).Z(10);
    list_->gap = 3;
    empty_note_ = Add(PlainText("当前没有可查看的牌局记录！", 24)).CornerAt(416, 310).Z(20);
    clear_ = Add(BlueButton()).At(568, 60, anchor::kBottom).Z(20).OnClick({this, &CZunLyrHisList::OnClickClear});
    InitPokerList();
    return true;
}

void CZunLyrHisList::InitPokerList() {
    // Removes the old rows first; otherwise a second call would add the list once more below them.
    list_->ResetView();
    for (const CZnTableHis& table : g_pDTMng->history) list_->AddViewCell(MakeRow(table));
    list_->NtfLayoutCell2();

    const bool empty = g_pDTMng->history.empty();
    empty_note_->setVisible(empty);
    clear_->SetEnable(!empty);
    // The label is drawn anew on each call because its colours depend on whether there is anything
    // to clear.
    clear_->AddStrokeLabelW("全部清除", 24, 2, empty ? color::kBlack : color::kWhite,
                            empty ? color::kDisabledOutline : color::kOutline);
}

CZunCell* CZunLyrHisList::MakeRow(const CZnTableHis& table) {
    CZunCell* row = CZunCell::create("SmallImg/bkg_task_list.png", "SmallImg/bkg_task_list_Selected.png");
    row->Add(OutlinedText(Format("牌桌: %d", table.tableId), 22)).At(300, 50).Z(20);
    row->Add(OutlinedText(Format("底注: %d", table.ante), 22)).At(490, 50).Z(20);
    row->Add(OutlinedText("历史时间：" + TimeToStringA(table.startTime), 22)).At(280, 15).Z(20);
    // The handler keeps the two keys and not a reference to the table, which would dangle once the
    // history is cleared.
    return Describe(row).OnClick(
        {this, [this, id = table.tableId, start = table.startTime] { OnClickViewItem(id, start); }});
}

void CZunLyrHisList::OnClickViewItem(int tableId, int startTime) {
    const CZnTableHis* table = g_pDTMng->GetTableHis(tableId, startTime);
    // No match means that the table has left the history, and the tap then does nothing.
    if (!table) return;
    // ShowHistory takes the table by value, so the viewer does not depend on the entry in the
    // history.
    Add(CZunHistory::createB()).Z(100).Priority(-1)->ShowHistory(*table);
}

void CZunLyrHisList::OnClickClear() {
    ShowQuestion("您将清除所有历史牌局记录，是否确认清除？", {"取 消"},
                 {"确 认", {this, &CZunLyrHisList::OnClickSure}});
}

void CZunLyrHisList::OnClickSure() {
    g_pDTMng->history.clear();
    // The stored records go as well as those in memory. The list is rebuilt last, when the history
    // is already empty, and so shows the note and a disabled button.
    RemovePokerHis(GetMasterID());
    InitPokerList();
}

// What opens around the table: the chat, the information panels, the history, and the items that players throw.

#include "GavoUtil/Clock.h"
#include "model/table/Table.h"
#include "screens/Screen.h"
#include "screens/table/chat/ShoutPanel.h"
#include "screens/table/chat/TableChat.h"
#include "screens/table/history/HistoryViewer.h"
#include "screens/table/items/ItemAnimation.h"
#include "screens/table/items/PlayerPopup.h"
#include "screens/table/panels/CardCounter.h"
#include "screens/table/panels/TableInformation.h"
#include "screens/table/screen/TableScreen.h"

namespace {

constexpr int kChatZ = 500;

}  // namespace

// A spectator has no join, so the test fails and the counter moves in for him as it does for any
// player who is not resting.
void CZunLyrTable::InitCardHelp() {
    const CZunJoin* mine = GetJoinSelf();
    mine && mine->GetMyState() == SeatWait::Resting ? counter_->AutoMoveOut(false) : counter_->AutoMoveIn();
    RefCardHelp();
}

void CZunLyrTable::RefCardHelp() {
    counter_->Judge();
}

void CZunLyrTable::ClearCardHelp() {
    counter_->ResetRight();
}

// The panel is on the screen and in the touch list before it hears that it has entered. Replace
// frees the tag first, so no two panels share one.
void CZunLyrTable::OpenPanel(CZunLayer* panel, Child tag, int z) {
    PushTouchLyr(Replace(tag, panel).Z(z), false);
    panel->NtfEnterScene();
}

// The button works as a toggle. The badge goes out before ClosePanel is tried, so a click that
// closes the chat clears it too, and a new chat gets the log before it enters.
void CZunLyrTable::OnClickChat() {
    LockBTN();
    CloseOtherLyr(kTableChat);
    chat_badge_->setVisible(false);
    if (ClosePanel(kTableChat)) return;
    CZunTableChat* chat = CZunTableChat::create(table_id_);
    chat->InitChatList(chat_log_);
    OpenPanel(chat, kTableChat, kChatZ);
}

void CZunLyrTable::OnClickHornBtn() {
    LockBTN();
    CloseOtherLyr(kWorldChat);
    chat_badge_->setVisible(false);
    if (ClosePanel(kWorldChat)) return;
    OpenPanel(Describe(ShoutPanel::create()).At(width() / 2, 410, anchor::kBottom), kWorldChat, kChatZ);
}

void CZunLyrTable::OnClickTableDetail() {
    LockBTN();
    CloseSomeLyr();
    OpenPanel(CZunLyrCurTableInf::create(GetTable()), kTableInformation, 2000);
    NtfEnableTopTouch();
    g_GmAnaly->NtfOnEvent("TableDetail");
}

// Without a model the record carries just the present time and the table's id; its other fields
// keep their defaults.
CZnTableHis CZunLyrTable::GetTableHistory() const {
    if (const CZunTable* table = GetTable()) return table->GetGlobalHis();
    return {.startTime = static_cast<int32_t>(GetCurTM()), .tableId = table_id_};
}

void CZunLyrTable::OnClickHistory() {
    LockBTN();
    CloseSomeLyr();
    CZunHistory::createA()->ShowHistory(GetTableHistory());
    g_GmAnaly->NtfOnEvent("TableHistory");
}

// Whatever is not Left is placed on the right, so the caller must let through side seats alone, as
// OnClickPlayerIcon does.
void CZunLyrTable::OpenPlayerPopup(CZnSeatId seat, int32_t accountId) {
    const bool left = seat == CZnSeatId::Left;
    CZunLyrFloatWindow* popup =
        left ? CZunLyrFloatWindow::createA(*this, accountId) : CZunLyrFloatWindow::createB(*this, accountId);
    PushTouchLyr(Replace(kPlayerPopup, popup).At(left ? 94 : 741, 302).Z(200), true);
    popup->NtfEnterScene();
    NtfEnableTopTouch();
}

// Items are added, not replaced, so several may be in flight under one tag. An open popup then
// counts its items again.
void CZunLyrTable::RecvUseItem(const CZnUsItmArg& thrown) {
    Add(CZunLyrItmAnima::create(*this)).Z(1000).Tag(kThrownItem)->RecvUseItems(thrown);
    if (auto* popup = child<CZunLyrFloatWindow>(kPlayerPopup)) popup->RefActItemNum();
}

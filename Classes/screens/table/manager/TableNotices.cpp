// The server's notices, each handed to the screen of its table.

#include "model/store/DataStore.h"
#include "screens/table/chat/TableChat.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/manager/TopBar.h"
#include "screens/table/panels/CardCounter.h"
#include "screens/table/screen/TableScreen.h"
#include "stage/Stage.h"

// Also null before there is a stage, so notices can call it at any time.
CZunTableMng* FindTableManager() {
    return g_stage ? g_stage->GetTableLyrMng() : nullptr;
}

CZunLyrTable* FindTableScreen(int32_t tableId) {
    const CZunTableMng* manager = FindTableManager();
    return manager ? manager->GetTableLyr(tableId) : nullptr;
}

// The model comes first: the seat ids are generated before a screen is told of the newcomer. A
// table unknown to the data store ends the notice, while a missing manager only skips the display.
void NtfNewJoinSuccess(int32_t tableId, int32_t accountId) {
    CZunTable* table = g_pDTMng->GetRunTable(tableId);
    if (!table) return;
    table->GenJoinSeatID();
    if (CZunTableMng* manager = FindTableManager()) manager->NtfAddNewJoin(tableId, accountId);
}

// The data store drops the join before the screen hears of it, so the screen is handed just the
// account id.
void NtfRemoveJoin(int32_t tableId, int32_t accountId) {
    g_pDTMng->RemoveOneJoin(tableId, accountId);
    if (CZunTableMng* manager = FindTableManager()) manager->NtfDropJoin(tableId, accountId);
}

void CZunTableMng::NtfAddNewJoin(int32_t tableId, int32_t accountId) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvAddNewJoin(accountId);
}

void CZunTableMng::NtfDropJoin(int32_t tableId, int32_t accountId) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvDropJoin(accountId);
}

void CZunTableMng::NtfRecvPlayflag(int32_t tableId, int32_t accountId, JoinFlags before) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvPlayflag(accountId, before);
}

// Works on two tables: the one that the notice names, which may be hidden, and the one in sight. A
// hidden table at which the player is not about to be dealt in stops it early, before the buttons
// are refreshed or the card help is cleared. If the named table has no screen, the buttons in
// sight are still refreshed.
void CZunTableMng::NtfWillDeal(int32_t tableId, int seconds) {
    CZunLyrTable* table = GetTableLyr(tableId);
    // Every question shares the stage's one box: a new round closes a stale one at the table in sight, but a hidden
    // table's countdown leaves what the player is answering.
    if (table && table->IsActiveTBL()) g_stage->PopLyrByTag(StageTag::MessageBox);
    if (table) {
        table->RecvWillDeal(seconds);
        if (!CallAttentionTo(*table)) return;
    }
    // The buttons and the counter in sight follow; a hidden table's counter stays as the player left it.
    CZunLyrTable* active = GetActiveTable();
    if (active) active->RefBottons();
    // The counter moves in only when the table in sight is the one being dealt.
    if (active && active == table) active->Counter().AutoMoveIn();
    if (table) table->ClearCardHelp();
}

void CZunTableMng::NtfStartGame(int32_t tableId, int32_t dealerId) {
    CZunLyrTable* table = GetTableLyr(tableId);
    if (table) {
        table->RecvStartGame(dealerId);
        if (!CallAttentionTo(*table)) return;
    }
    // Has an effect only for the active table; a hidden one has had its switch lit instead.
    RefTopBar(tableId);
}

// The active table passes without a light. A hidden one is lit and passes if the player is in its
// hand; in Fantasy that holds only at dealNumber 0, so at dealNumber 1 the result is false and no
// light comes on.
bool CZunTableMng::CallAttentionTo(const CZunLyrTable& table) {
    if (table.IsActiveTBL()) return true;
    const CZunJoin* mine = table.GetJoinSelf();
    if (!mine || mine->Has(JoinFlag::OutOfHand)) return false;
    if (mine->Has(JoinFlag::Fantasy) && mine->dealNumber > 0) return false;
    top_bar_->ShowSwitchflag(table.GetSwitchIndex());
    return true;
}

void CZunTableMng::NtfRecvHandCard(int32_t tableId) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvHandCard();
}

void CZunTableMng::NtfShowPicked(int32_t tableId, int32_t accountId, int newDiscards) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvShowPicked(accountId, newDiscards);
}

void CZunTableMng::NtfAntiPickOver(int32_t tableId, int32_t accountId) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvAntiPickOver(accountId);
}

// The table settles its round first, then the base information is refreshed if that table is in
// sight.
void CZunTableMng::NtfRoundOver(int32_t tableId, int32_t rebuyCost, int32_t rebuyCount) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvRoundOver(rebuyCost, rebuyCount);
    RefTopBar(tableId);
}

bool CZunTableMng::NtfRecvJetonChanged(int32_t tableId, int32_t accountId, int32_t chips) {
    CZunLyrTable* table = GetTableLyr(tableId);
    // False also when the table has no screen, so the caller cannot tell that apart from another
    // player's chips.
    return table && table->RecvJetonChanged(accountId, chips);
}

void CZunTableMng::NtfShowRebuyTimeMsg(int32_t tableId, int seconds) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->ShowRebuyTimeMsg(seconds);
}

void CZunTableMng::NtfRefAnte(int32_t tableId, int32_t ante) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RefTableAnte(ante);
}

void CZunTableMng::NtfRecvLevelUp() {
    if (CZunLyrTable* table = GetActiveTable()) table->RecvLevelUp();
}

void CZunTableMng::NtfRecvReturn(int32_t tableId, std::string_view text) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) table->RecvReturn(text);
}

// Goes to hidden tables too, since world chat belongs to no single table.
void CZunTableMng::NtfRecvWorldChat(const CZnChatA& chat) {
    for (CZunLyrTable* table : tables_) table->RecvWorldChat(chat);
}

void CZunTableMng::RefChatView(int32_t tableId, const CZnChatA& chat) {
    const CZunLyrTable* table = GetTableLyr(tableId);
    // The panel is a child of the table only while it is open, so the look-up doubles as the test
    // for that.
    auto* panel = table ? table->child<CZunTableChat>(CZunLyrTable::kTableChat) : nullptr;
    if (!panel) return;
    panel->AddMsgCell({.chat = chat});
    panel->FlushAdd();
}

void CZunTableMng::NtfRefChampDetail(int32_t champId) {
    for (CZunLyrTable* table : tables_) {
        const CZunTable* model = table->GetTable();
        // Stops at the first match, so one table at most is refreshed. kindId counts only at a
        // table for which IsChamp holds; an equal number elsewhere is passed over.
        if (model && model->IsChamp() && model->kindId == champId) return table->RecvMyRankNum();
    }
}

void CZunTableMng::RefFourColorCrd() {
    for (CZunLyrTable* table : tables_) table->RefFourColorCrd();
}

// Unlike RefDealNum, this drops the call for a hidden table. AfterMoveInTable repeats it when a
// table comes into sight, so nothing stays stale.
void CZunTableMng::RefTopBar(int32_t tableId) {
    CZunLyrTable* table = GetActiveTable();
    if (table && table->TableId() == tableId) table->RefTableBaseInf();
}

// Reads the deal number from the model, which must be up to date before the call. Hidden tables
// are refreshed as well.
void CZunTableMng::RefDealNum(int32_t tableId) {
    CZunLyrTable* table = GetTableLyr(tableId);
    if (table && table->GetTable()) table->NtfRefDealProgress(table->GetTable()->dealNumber);
}

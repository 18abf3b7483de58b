/*
 * Brings the tables stored in g_pDTMng in line with the server's messages on seats, rounds, rebuys
 * and spectators, and tells the table manager or the table's screen what changed. Both are looked
 * up anew for each message and may be absent; the stored data is updated even then. Handlers that
 * do both mostly change the data first, so that the interface finds the new state. Messages for a
 * table or seat that a null-checked lookup does not find are dropped.
 */
#include "model/table/Table.h"

#include <algorithm>
#include <utility>

#include "GavoUtil/Log.h"
#include "GavoUtil/text/Numbers.h"
#include "model/store/DataStore.h"
#include "protocol/ServerMessages.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/manager/TopBar.h"
#include "screens/table/screen/TableScreen.h"
#include "stage/Stage.h"
#include "stage/prompts/Tips.h"
#include "stage/prompts/Wait.h"

namespace {

// Rebuilds the table from a full state instead of merging: reset, the table's own data, then the
// joins one by one. Anything a caller needs to know about the old state must be worked out before
// this runs.
void Refill(CZunTable& table, const TableState& state) {
    table.ResetTable();
    table.RefTableDT(state.table);
    for (const CZnJnDT& entry : state.joins) table.AddOneJoin(entry, state.table);
}

/// When the own hand is still the same, the player keeps the arrangement that he was working on.
bool HasOwnHandChanged(CZunTable& table, const TableState& state) {
    const CZunJoin* mine = table.GetJoinMine();
    // Without an own seat in the stored table there is no arrangement to keep.
    if (!mine) return true;
    EngineLog("---> Round = %d/%d, Deal = %d/%d\n", table.roundId, state.table.roundId, mine->dealNumber,
              state.table.dealNumber);
    // A new round or deal settles it without looking at cards: stored round 7, deal 3 against an
    // incoming round 7, deal 4 counts as changed.
    if (table.roundId != state.table.roundId || mine->dealNumber != state.table.dealNumber) return true;
    const auto entry = std::ranges::find(state.joins, mine->accountId, &CZnJnDT::accountId);
    // The own account missing from the new state counts as a change too; the end check must come
    // first, as entry cannot be dereferenced then.
    return entry == state.joins.end() || !mine->IsHandCrdSame(entry->seat.hand);
}

// A First or Only page empties the list, while Middle and Last add to it. The pages must therefore
// arrive in order: a First page handled late would wipe the spectators added before it.
void AddSpectators(const SpectatorPage& page) {
    CZunTable* table = g_pDTMng->GetRunTable(page.tableId);
    if (!table) return;
    if (StartsList(page.page)) table->spectators.clear();
    for (const COneViewAc& spectator : page.spectators) table->AddViewJn(spectator);
}

}  // namespace

// Coming and going

void CZnSCJnAll::Execute() {
    Refill(g_pDTMng->GetTableIf(body.table.tableId), body);
    if (g_stage) NtfJoinTableSuccess(body.table.tableId);
}

void CZnSCJnRefAll::Execute() {
    CZunTable& table = g_pDTMng->GetTableIf(body.table.tableId);
    // Has to be asked before Refill, which overwrites the round, deal and hand that the comparison
    // needs.
    const bool handChanged = HasOwnHandChanged(table, body);
    Refill(table, body);
    if (CZunLyrTable* screen = FindTableScreen(table.tableId)) screen->RecvRefTable(handChanged);
}

void CZnSCJoinN::Execute() {
    g_pDTMng->AddOneJoin(body);
    NtfNewJoinSuccess(body.tableId, body.accountId);
}

void CZnSCRvJoin::Execute() {
    NtfRemoveJoin(body.tableId, body.accountId);
}

void CZnSCJnFlag::Execute() {
    CZunJoin* join = g_pDTMng->GetOneJoin(body.tableId, body.accountId);
    if (!join) return;
    // The join already holds the new flags when the manager is told, so the old ones are handed
    // over for it to see what changed.
    const JoinFlags before = std::exchange(join->flags, body.flags);
    if (auto* manager = FindTableManager()) manager->NtfRecvPlayflag(body.tableId, body.accountId, before);
}

void CZnSCTable::Execute() {
    // CopyTableList takes over the new list and answers the ids of tables that fell out of it,
    // whose layers are then removed.
    for (const int32_t dropped : g_pDTMng->CopyTableList(body.items)) {
        if (auto* manager = FindTableManager()) manager->RemoveTableLyr(dropped);
    }
    if (auto* manager = FindTableManager()) manager->GetMngTop().RefAddButton();
}

void CZnSCDelTable::Execute() {
    g_pDTMng->RemoveTable(body.tableId);
    if (auto* manager = FindTableManager()) {
        manager->RemoveTableLyr(body.tableId);
        manager->GetMngTop().RefAddButton();
    }
}

// A round

void CZnSCWillDeal::Execute() {
    if (auto* manager = FindTableManager()) manager->NtfWillDeal(body.tableId, body.seconds);
}

void CZnSCNewRnd::Execute() {
    CZunTable* table = g_pDTMng->GetRunTable(body.tableId);
    if (!table) return;
    table->ReadyNewRound();
    table->ChangeDealer(body.dealerId);
    if (auto* manager = FindTableManager()) manager->NtfStartGame(body.tableId, body.dealerId);

    // Set only after the manager has been told, so during NtfStartGame the table does not yet
    // carry the id from this message.
    table->roundId = body.roundId;
    if (CZunJoin* mine = table->GetJoinMine()) {
        mine->flags.Clear(JoinFlag::Picked);
        mine->seatRound = body.seatRound;
        mine->roundValue = body.roundValue;
    }
}

void CZnSCPickTM::Execute() {
    if (CZunJoin* join = g_pDTMng->GetOneJoin(body.tableId, body.accountId)) {
        join->flags = body.flags;
        join->pickSecondsLeft = body.secondsLeft;
        join->pickSecondsTotal = body.secondsTotal;
        join->handCount = static_cast<int32_t>(body.cards.size());
        join->dealNumber = body.dealNumber;
        join->CopyHandCard(body.cards);
        // No other message counts the table's streets on, and the top bar shows how far the hand has come.
        g_pDTMng->GetTableIf(body.tableId).dealNumber = body.dealNumber;
        if (CZunLyrTable* screen = FindTableScreen(body.tableId)) screen->StartDealCardAnima(*join);
    }
    // Stands outside the check, so the wait ends even when the seat is unknown.
    NtfEndWait();
}

void CZnSCPick::Execute() {
    CZunTable* table = g_pDTMng->GetRunTable(body.tableId);
    if (!table) return;
    // AddPickedCard fills this in by reference, and the manager needs it afterwards.
    int newHandCards = 0;
    table->AddPickedCard(body, newHandCards);
    if (auto* manager = FindTableManager()) manager->NtfShowPicked(body.tableId, body.accountId, newHandCards);
}

void CZnSCPickAnti::Execute() {
    if (auto* manager = FindTableManager()) manager->NtfAntiPickOver(body.tableId, body.accountId);
}

void CZnSCRndOver::Execute() {
    CZunTable* table = g_pDTMng->GetRunTable(body.tableId);
    if (!table) return;
    table->roundId = body.roundId;
    for (const RoundResult& result : body.results) {
        // The results go into the joins before save_history, which is given no results of its own.
        // Accounts no longer at the table are skipped.
        if (CZunJoin* join = table->GetJoin(result.accountId)) join->CopyResult(result, body.pickSecondsTotal);
    }
    table->save_history();
    table->SetRebuyInfor(body.rebuyCost, body.rebuyCount);
    if (auto* manager = FindTableManager()) manager->NtfRoundOver(body.tableId, body.rebuyCost, body.rebuyCount);
}

// Tournament tables

void CZnSCUpAnte::Execute() {
    g_pDTMng->UpdateAnte(body.tableId, body.ante);
    if (auto* manager = FindTableManager()) manager->NtfRefAnte(body.tableId, body.ante);
}

void CZnSCADDONTM::Execute() {
    if (auto* manager = FindTableManager()) manager->NtfShowRebuyTimeMsg(body.tableId, body.seconds);
}

void CZnSCReBuyOK::Execute() {
    CZunJoin* join = g_pDTMng->GetOneJoin(body.tableId, body.accountId);
    if (!join) return;
    // Added in 64 bits, because two int32 values can exceed the range: 2147483000 + 1000 is
    // 2147484000, above the limit of 2147483647. NearestInt32 thus gets the exact sum.
    join->chips = NearestInt32(int64_t{join->chips} + body.chipsBought);
    CZunTableMng* manager = FindTableManager();
    // The tip depends on the manager's answer; without a manager the chips still change, but no
    // tip appears.
    if (manager && manager->NtfRecvJetonChanged(body.tableId, body.accountId, join->chips)) {
        NtfShowTipA(kTipSeconds, "您购入游戏币{0xFF0000%d}", body.chipsBought);
    }
}

// Spectators

void CZnSCJnView::Execute() {
    AddSpectators(body);
}

void CZnSCJnRefView::Execute() {
    AddSpectators(body);
}

void CZnSCJnVNew::Execute() {
    if (CZunTable* table = g_pDTMng->GetRunTable(body.tableId)) table->AddViewJn(body.spectator);
}

void CZnSCJnVDel::Execute() {
    if (CZunTable* table = g_pDTMng->GetRunTable(body.tableId)) table->RemoveViewJn(body.accountId);
}

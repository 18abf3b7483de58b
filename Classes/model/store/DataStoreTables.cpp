// The running tables and the hand history.

#include <utility>

#include "GavoUtil/Clock.h"
#include "GavoUtil/Lookup.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "model/store/HistoryFile.h"
#include "platform/analytics/Analytics.h"

namespace {

// Must run while the player is still at the table, since the join and the nickname are read from
// it. Without a join the account is reported as a spectator, and the table, ante, chips and seat
// arguments are left out.
void ReportLeaving(CZunTable& table, int32_t accountId) {
    const CZunJoin* join = table.GetJoin(accountId);
    if (join) {
        g_GmAnaly->NtfAddEvnArg("TableID", "%d", join->tableId);
        g_GmAnaly->NtfAddEvnArg("AnteCount", "%d", join->ante);
        g_GmAnaly->NtfAddEvnArg("JetonCount", "%d", join->chips);
        g_GmAnaly->NtfAddEvnArg("SeatID", "%d", static_cast<int>(join->seat));
    }
    g_GmAnaly->NtfAddEvnArg("Nick", "%s", table.GetJnNick(accountId).c_str());
    if (accountId == GetMasterID()) {
        g_GmAnaly->NtfSendEvn(join ? "自己退出牌桌" : "自己退出旁观");
    } else {
        g_GmAnaly->NtfSendEvn(join ? "他人退出牌桌" : "他人退出旁观");
    }
}

}  // namespace

CZunTable* CZunDTMng::GetRunTable(int32_t tableId) {
    return FindIn(runningTables, tableId);
}

// The id list and the table map are kept apart, so both have to forget the table.
void CZunDTMng::RemoveTable(int32_t tableId) {
    std::erase(tableIds, tableId);
    runningTables.erase(tableId);
}

// Takes over the new id list and returns the ids that fell out of it, whose tables are erased.
// With 1, 2, 3 held and 2, 4 coming in, it returns 1, 3; no running table is made for 4.
std::vector<int32_t> CZunDTMng::CopyTableList(std::vector<int32_t> ids) {
    std::vector<int32_t> dropped = std::exchange(tableIds, std::move(ids));
    for (int32_t id : tableIds) std::erase(dropped, id);
    for (int32_t id : dropped) runningTables.erase(id);
    return dropped;
}

void CZunDTMng::UpdateAnte(int32_t tableId, int32_t ante) {
    if (CZunTable* table = GetRunTable(tableId)) table->RefAnte(ante);
}

void CZunDTMng::ReadyRound(int32_t tableId) {
    if (CZunTable* table = GetRunTable(tableId)) table->ReadyNewRound();
}

bool CZunDTMng::IsAnti(int32_t tableId) {
    const CZunTable* table = GetRunTable(tableId);
    return table && table->IsAnti();
}

CZunJoin& CZunDTMng::AddOneJoin(const CZnJoinDT& record) {
    // Asked before GetTableIf, because afterwards the table is there either way. Only a new table
    // gets its id and a start time from the clock; a later join must not move that time.
    const bool isNew = !runningTables.contains(record.tableId);
    CZunTable& table = GetTableIf(record.tableId);
    if (isNew) {
        table.tableId = record.tableId;
        table.startTime = static_cast<int32_t>(GetCurTM());
    }
    return table.AddJoin(record);
}

void CZunDTMng::RemoveOneJoin(int32_t tableId, int32_t accountId) {
    CZunTable* table = GetRunTable(tableId);
    if (!table) return;
    ReportLeaving(*table, accountId);
    // When the player himself leaves, the whole table goes with all its joins, so pointers from
    // GetOneJoin, GetMineJoin or GetCurSeat must not be used afterwards.
    if (accountId == GetMasterID()) {
        runningTables.erase(tableId);
        return;
    }
    table->RemoveViewJn(accountId);
    table->RemoveJoin(accountId);
}

CZunJoin* CZunDTMng::GetOneJoin(int32_t tableId, int32_t accountId) {
    CZunTable* table = GetRunTable(tableId);
    return table ? table->GetJoin(accountId) : nullptr;
}

CZunJoin* CZunDTMng::GetMineJoin(int32_t tableId) {
    CZunTable* table = GetRunTable(tableId);
    return table ? table->GetJoinMine() : nullptr;
}

std::vector<CZunJoin*> CZunDTMng::GetCurSeat(int32_t tableId) {
    const CZunTable* table = GetRunTable(tableId);
    return table ? table->Seated() : std::vector<CZunJoin*>();
}

// These are copies: changing them does not change the table, unlike the pointers from GetCurSeat.
std::list<CZunJoin> CZunDTMng::GetAllJoin(int32_t tableId) {
    const CZunTable* table = GetRunTable(tableId);
    return table ? table->Joins() : std::list<CZunJoin>();
}

// The account is remembered so that SaveTableHis writes to the file that was loaded, even if
// another account has logged in since. ReadPokerHis appends, hence the clearing first.
void CZunDTMng::LoadTableHis() {
    history_account_ = GetMasterID();
    history_changed_ = false;
    history.clear();
    ReadPokerHis(*history_account_, history);
}

// Writes only a changed, non-empty history of a loaded account. After a failed write the mark
// stays, so the next call tries again.
void CZunDTMng::SaveTableHis() {
    if (!history_changed_ || history.empty() || !history_account_) return;
    if (WritePokerHis(*history_account_, history)) history_changed_ = false;
}

// A round joins the entry with the same table id and start time. Only when there is none does
// `table` become a new entry; otherwise it is dropped.
void CZunDTMng::AddTableHis(CZnTableHis table, RoundHistory round) {
    CZnTableHis* known = GetTableHis(table.tableId, table.startTime);
    (known ? *known : history.emplace_back(std::move(table))).rounds.push_back(std::move(round));
    history_changed_ = true;
}

// Searches from the back, where AddTableHis puts new entries. The id alone is not enough, as it
// may occur with several start times.
CZnTableHis* CZunDTMng::GetTableHis(int32_t tableId, int32_t startTime) {
    for (auto table = history.rbegin(); table != history.rend(); ++table) {
        if (table->tableId == tableId && table->startTime == startTime) return &*table;
    }
    return nullptr;
}

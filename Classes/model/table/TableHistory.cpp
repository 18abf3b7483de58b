// What a table gives to the data store and takes from it.

#include "GavoUtil/Clock.h"
#include "model/store/DataStore.h"
#include "model/table/Table.h"

namespace {

// The kind and round ids come from the table and the rest from the join, so the record shows both
// as they stand at the call.
CZunJoinHis RecordOf(const CZunJoin& join, const CZunTable& table) {
    CZunJoinHis record{
        .nickname = join.nickname,
        .accountId = join.accountId,
        .headIcon = join.headIcon,
        .chips = join.chips,
        .seatRound = join.seatRound,
        .tableId = join.tableId,
        .ante = join.ante,
        .kindId = table.kindId,
        .roundId = table.roundId,
        .baseScores = join.scores.base,
        .royaltyScores = join.scores.royalty,
        .killScore = join.scores.kill,
        .score = join.score,
        .flags = join.flags,
        .historyValue1 = join.historyValue1,
        .historyValue2 = join.historyValue2,
        .seat = join.seat,
    };
    // Cards go in row by row and slot by slot, with the discards last. A slot is added whatever it
    // holds, so a card's position still tells its slot.
    for (const CZnPickCrd& row : join.rows) {
        for (const CZnPickH& slot : row.slots) record.cards.push_back(slot.GetCard());
    }
    record.cards.insert(record.cards.end(), join.discards.begin(), join.discards.end());
    return record;
}

CZnTableHis HistoryHead(const CZunTable& table) {
    // The id and ante are read from the first join, so both are 0 for a table without joins.
    return {table.startTime, table.GetMyID(), table.GetAnti(), table.kindId};
}

}  // namespace

void CZunTable::save_history() {
    RoundHistory& round = rounds.emplace_back();
    // Only seated players are recorded, in the order of the seat list. With nobody seated, the
    // round is added empty.
    for (const CZunJoin* join : seated_) round.push_back(RecordOf(*join, *this));
    g_pDTMng->AddTableHis(HistoryHead(*this), round);
}

CZnTableHis CZunTable::GetGlobalHis() const {
    // The head is today's: in a tournament the ante has risen since the first round was stored.
    CZnTableHis history = HistoryHead(*this);
    if (const CZnTableHis* stored = g_pDTMng->GetTableHis(GetMyID(), startTime)) history.rounds = stored->rounds;
    // Filled in after the lookup, which uses the table's own start time as part of its key.
    if (history.startTime <= 0) history.startTime = static_cast<int32_t>(GetCurTM());
    return history;
}

const CZnChmpInf* CZunTable::GetChmpDetail() const {
    return g_pDTMng->GetChampDetail(kindId);
}

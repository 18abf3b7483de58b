// How a join is filled from the server's records.

#include <utility>

#include "GavoUtil/Log.h"
#include "model/table/Join.h"

namespace {

// A join just made by the table has account 0 and passes silently. Any other mismatch is only
// logged; the new id is taken all the same.
void SetJnAcc(CZunJoin& join, int32_t accountId) {
    if (join.accountId != 0 && join.accountId != accountId) {
        EngineLog("--->SetJnAcc() er: nAcc = %d, mAccID = %d\n", accountId, join.accountId);
    }
    join.accountId = accountId;
}

/// Each row's `changed` tells afterwards whether its made hand differs from the one it had.
void FillRows(Rows& rows, const RowCodes& codes, const PlacedCards& placed) {
    // One iterator runs through all rows, so `placed` must list the cards row by row and have one
    // for every slot. The id is set before RowSize asks for it.
    auto card = placed.begin();
    for (size_t i = 0; i < kRowCount; ++i) {
        CZnPickCrd& row = rows[i];
        row.id = static_cast<RowId>(i + 1);
        row.clearPick(RowSize(row.id));
        row.SetPoker(CCrdPoker{codes[i].madeHand});
        row.royalty = codes[i].royalty;
        for (CZnPickH& slot : row.slots) slot.CopyNetPickToMe(*card++);
    }
}

/// What join records and round results have in common.
template <class Record>
void CopyStanding(CZunJoin& join, const Record& record) {
    // The old chips move to `previousChips` before the new ones arrive: 1000 followed by a record
    // of 1200 leaves 1000 and 1200. Applying the same record twice makes both 1200, and the
    // difference is lost.
    join.previousChips = std::exchange(join.chips, record.chips);
    join.flags = record.flags;
    join.score = record.score;
    join.historyValue1 = record.historyValue1;
    join.historyValue2 = record.historyValue2;
}

// Fills what both kinds of join record share. The callers add the table id, ante and round, which
// the two kinds keep in different places.
template <class Record>
void CopyJoinRecord(CZunJoin& join, const Record& record) {
    SetJnAcc(join, record.accountId);
    CopyStanding(join, record);
    join.headIcon = record.iconId;
    join.dealNumber = record.dealNumber;

    const SeatState& state = record.seat;
    join.nickname = state.nickname.Str();
    join.serverSeat = state.serverSeat;
    join.roundValue = state.roundValue;
    join.scores = state.scores;
    join.handCount = state.handCount;
    join.pickSecondsTotal = state.pickSecondsTotal;
    join.pickSecondsLeft = state.pickSecondsLeft;
    FillRows(join.rows, state.rowCodes, state.placed);
    // These hands were made before we looked, so no effect announces them.
    for (CZnPickCrd& row : join.rows) row.changed = false;
    join.CopyHandCard(state.hand);
    join.CopyDrop(state.discards);
}

}  // namespace

void CZunJoin::CopyToMe(const CZnJoinDT& record) {
    CopyJoinRecord(*this, record);
    tableId = record.tableId;
    ante = record.ante;
    seatRound = record.roundId;
    rebuyCost = record.rebuyCost;
    rebuyCount = record.rebuyCount;
}

// The table id and ante come from the common header, the rest from the entry. Rebuy values are not
// part of it and keep what they had.
void CZunJoin::CopyJnToMe(const CZnJnDT& entry, const CZnJnAllArg& table) {
    CopyJoinRecord(*this, entry);
    tableId = table.tableId;
    ante = table.ante;
    seatRound = entry.seatRound;
}

// Touches neither the rows nor the hand; those come with join records and picks.
void CZunJoin::CopyResult(const RoundResult& result, int32_t secondsTotal) {
    CopyStanding(*this, result);
    seatRound = result.seatRound;
    scores = result.scores;
    pickSecondsLeft = 0;
    pickSecondsTotal = secondsTotal;
    CopyDrop(result.discards);
}

void CZunJoin::CopyHandCard(std::span<const CZnCrdDT> cards) {
    hand.clear();
    for (const CZnCrdDT& card : cards) {
        // Invalid cards are skipped, so the hand can be shorter than `cards` and its indexes need
        // not match. A valid, an invalid and a valid card give a hand of two, with the third card
        // at index 1.
        if (card.IsValid()) hand.emplace_back().SetCard(card.GetCard());
    }
}

void CZunJoin::CopyDrop(std::span<const CZnCrdDT> cards) {
    discards.clear();
    for (const CZnCrdDT& card : cards) {
        if (card.IsValid()) discards.push_back(card.GetCard());
    }
}

// Unlike a join record, this leaves each row's `changed` as FillRows set it, so new made hands can
// be told from old ones.
void CZunJoin::CopyPicked(const CZnPickedArg& pick, int& newHandCards) {
    FillRows(rows, pick.rowCodes, pick.placed);
    CopyHandCard(pick.newHand);
    CopyDrop(pick.discards);
    // Added and not assigned, so a caller can sum over several picks: hands of 3 and 2 raise a
    // count of 0 to 5. The hand must be replaced before it is counted.
    newHandCards += static_cast<int>(hand.size());
}

/*
 * Answers questions about one seat from its flags, rows and hand, and clears it between rounds.
 * Most answers rest on flags that the server's records set, so they are only as recent as the last
 * record. Before a placement is sent, SafeTestSendPikup checks it against the present hand and
 * rows without changing either.
 */
#include "model/table/Join.h"

#include <algorithm>

#include "GavoUtil/Log.h"
#include "model/player/Player.h"
#include "protocol/wire/TableRequests.h"

namespace {

/// An unused entry, or one that points beyond the hand or the rows, ends a placement. A slot before the first one
/// is taken to be taken, which fails the placement.
bool IsPlacement(const CardPlacement& entry, size_t handSize) {
    constexpr size_t kMaxHandSize = 16;
    const auto below = [](int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
    // Row ids start at 1 and indexes at 0, so row 1 is tested as index 0. Testing for a positive
    // id first keeps the subtraction from overflowing.
    return below(entry.handIndex, std::min(handSize, kMaxHandSize)) && entry.slotIndex < int32_t{kFullRowSize} &&
           entry.rowId > 0 && below(entry.rowId - 1, kRowCount);
}

}  // namespace

// Chips, score and seat stay, and of the flags only Dealer is cleared.
void CZunJoin::Reuse() {
    handCount = 0;
    pickSecondsLeft = 0;
    hand.clear();
    discards.clear();
    ClearPick();
    flags.Clear(JoinFlag::Dealer);
}

void CZunJoin::ClearHandIfPick() {
    if (Has(JoinFlag::Ready)) hand.clear();
    for (const CZnPickCrd& row : rows) {
        for (CZnPickH& card : hand) {
            // The card is blanked, not erased, so the other cards keep their hand indexes. For a
            // ready seat the hand is already empty and nothing is left to do here.
            if (std::ranges::count(row.slots, card) > 0) card.SetCard({});
        }
    }
}

bool CZunJoin::IsRealSelf() const {
    return accountId == GetMasterID();
}

// The first match wins, so the order is the priority: a seat that is both resting and ready shows
// Resting. A ready player sees himself waiting for others, while other ready seats show Ready.
SeatWait CZunJoin::GetMyState() const {
    if (Has(JoinFlag::Resting)) return SeatWait::Resting;
    if (Has(JoinFlag::MergingTables)) return SeatWait::MergingTables;
    if (Has(JoinFlag::OutOfHand)) return SeatWait::NextRound;
    if (Has(JoinFlag::WaitingForPlayers)) return SeatWait::OtherPlayers;
    if (!Has(JoinFlag::Ready)) return SeatWait::None;
    if (Has(JoinFlag::WaitingForTables)) return SeatWait::OtherTables;
    return IsRealSelf() ? SeatWait::OtherPlayers : SeatWait::Ready;
}

RoundOutcome CZunJoin::GetResult() const {
    // A score of 0 is also the starting value, so it means a draw only once the result is known
    // and the player took part.
    if (!Has(JoinFlag::ResultKnown) || !IsRealPlay() || accountId <= 0) return RoundOutcome::Unknown;
    if (score == 0) return RoundOutcome::Draw;
    return score > 0 ? RoundOutcome::Won : RoundOutcome::Lost;
}

std::optional<int> CZunJoin::GetHandIndex(CCrdGrp suit, CCrdNum rank) const {
    const auto found = std::ranges::find(hand, CZnPickH{suit, rank});
    if (found == hand.end()) return std::nullopt;
    return static_cast<int>(found - hand.begin());
}

bool CZunJoin::IsHandCrdSame(std::span<const CZnCrdDT> cards) const {
    const auto same = [](const CZnPickH& held, const CZnCrdDT& card) {
        return card.IsValid() && held.GetCard() == card.GetCard();
    };
    // The size is compared first because std::equal reads as many cards as the hand has. Further
    // cards are ignored, and an empty hand matches anything.
    return cards.size() >= hand.size() && std::equal(hand.begin(), hand.end(), cards.begin(), same);
}

int CZunJoin::GetPickCount() const {
    int count = 0;
    for (const CZnPickCrd& row : rows) count += row.GetRealCount();
    return count;
}

int CZunJoin::GetNewPickCount() const {
    int count = 0;
    for (const CZnPickCrd& row : rows) count += static_cast<int>(std::ranges::count_if(row.slots, &CZnPickH::isNew));
    return count;
}

bool CZunJoin::cal_poker_score() {
    const bool foul = IsFoul(rows);
    royaltySum = foul ? 0 : RoyaltyTotal(rows);
    return foul;
}

// Refreshes the royalty sums of both players first, as the points depend on them. The fouls come
// from the Fouled flags, not from what cal_poker_score returns.
int CZunJoin::cal_score_with(CZunJoin& other) {
    cal_poker_score();
    other.cal_poker_score();
    return PointsAgainst({rows, Has(JoinFlag::Fouled), royaltySum},
                         {other.rows, other.Has(JoinFlag::Fouled), other.royaltySum});
}

// Counts valid hand cards that are not marked new, up to the first entry that is no placement. If
// 2 are required and 2 are sent, it still fails when one slot is taken.
bool CZunJoin::SafeTestSendPikup(int required, const CZnPickArg& pick) const {
    int sent = 0;
    bool slotsFree = true;
    for (const CardPlacement& entry : pick.placements) {
        if (!IsPlacement(entry, hand.size())) break;
        const CZnPickH& card = hand[entry.handIndex];
        if (!card.isNew && card.IsValid()) ++sent;
        // A taken slot does not end the loop, so every conflict gets its own log line.
        if (!rows[RowIndex(RowId{entry.rowId})].isUsed(entry.slotIndex)) continue;
        slotsFree = false;
        ZunPrint(CZnLogLvl::Info,
                 "---> {0xFF0F0FPick Used:} TableID = %d, RoundID = %d, DealN = %d, Acc = %d, Pos = %d, Tgt = %d, "
                 "Src = %d",
                 tableId, seatRound, dealNumber, accountId, entry.rowId, entry.slotIndex, entry.handIndex);
    }
    if (slotsFree && sent == required) return true;
    ZunPrint(CZnLogLvl::Info,
             "---> {0xFF0F0FPick Er A:} TableID = %d, RoundID = %d, DealN = %d, Acc = %d, SndPicked = %d, "
             "NeedPick = %d\n",
             tableId, seatRound, dealNumber, accountId, sent, required);
    return false;
}

void CZunJoin::PrintCards() const {
    for (const CZnPickCrd& row : rows) row.PrintPickCrd();
}

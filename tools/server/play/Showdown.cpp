/*
 * Turns finished hands into points, chips and records. SettleHands copies the rows and chips of
 * the seats into working hands, settles these pair by pair, and only then writes the outcome back.
 * What one pair pays thus counts for the next, while a seat keeps its old chips until its net win
 * is known.
 */
#include "tools/server/play/Showdown.h"

#include <algorithm>

#include "model/rules/Settlement.h"

namespace server {
namespace {

int RowScore(const CZunOverJn& mine, const CZunOverJn& theirs, size_t row) {
    // A foul decides all rows alike: 1 if only the opponent fouled, -1 if only this player did, 0
    // if both did.
    if (mine.fouled || theirs.fouled) return theirs.fouled - mine.fouled;
    const RowResult result = mine.rows[row].IsBig(theirs.rows[row]);
    return (result == RowResult::Win) - (result == RowResult::Loss);
}

void AddScores(HandResult& result, const CZunOverJn& mine, const CZunOverJn& theirs) {
    const int points = mine.compare_jeton(theirs);
    result.points += points;
    result.scoopScore += points;
    for (size_t row = 0; row < kRowCount; ++row) {
        const int base = RowScore(mine, theirs, row);
        const int royalty = mine.rowRoyalties[row] - theirs.rowRoyalties[row];
        result.rowScores[row] += base;
        result.royaltyScores[row] += royalty;
        // The scoop is what rows and royalties do not explain: 6 points with three rows won and
        // equal royalties leave 3.
        result.scoopScore -= base + royalty;
    }
}

void UpdateRecord(Seat& seat) {
    SeatRecord& record = seat.record;
    const int32_t points = seat.result.points;
    record.points += points;
    record.bestRoyalty = std::max(record.bestRoyalty, seat.result.royalty);
    ++(points > 0 ? record.wins : points < 0 ? record.losses : record.draws);
    if (seat.fantasyCards > 0) ++(seat.hand.IsFantasy() ? record.repeatedFantasies : record.fantasies);
}

}  // namespace

void SettleHands(std::span<Seat* const> players, int32_t ante) {
    std::vector<CZunOverJn> hands(players.size());
    for (size_t i = 0; i < hands.size(); ++i) {
        const Rows& rows = players[i]->hand.PlacedRows();
        hands[i].SetHand(rows, IsFoul(rows));
        hands[i].ante = ante;
        hands[i].chips = players[i]->chips;
    }

    // Two players make one pair, which the ring would settle twice; three make 0-1, 1-2 and 2-0.
    const size_t pairs = hands.size() == 2 ? 1 : hands.size();
    for (size_t i = 0; i < pairs; ++i) {
        int64_t amount = 0;
        GavofinishJeton(amount, &hands[i], &hands[(i + 1) % hands.size()]);
    }

    for (size_t i = 0; i < hands.size(); ++i) {
        Seat& seat = *players[i];
        seat.result = {.chipsWon = static_cast<int32_t>(hands[i].chips - seat.chips), .royalty = hands[i].royaltyTotal};
        // The player's own hand is not skipped, so the sums rely on a hand scoring 0 against
        // itself.
        for (const CZunOverJn& other : hands) AddScores(seat.result, hands[i], other);
        seat.chips += seat.result.chipsWon;
        seat.flags.Set(JoinFlag::Fouled, hands[i].fouled);
        seat.fantasyCards = seat.hand.FantasyEarned();
        // Needs the new result and fantasyCards, while the hand is still the one just played.
        UpdateRecord(seat);
    }
}

}  // namespace server

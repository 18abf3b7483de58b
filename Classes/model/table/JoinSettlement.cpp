/*
 * Fills a player's settlement entry from the join, with the chips held before the last record and
 * a comparison line carrying the player's own totals.
 */
#include "model/rules/Settlement.h"
#include "model/table/Join.h"

void CZunOverJn::InitOverJn(CZnSeatId seatId, const CZunJoin& join) {
    SetHand(join.rows, join.Has(JoinFlag::Fouled));
    seat = seatId;
    nickname = join.nickname;
    accountId = join.accountId;
    ante = join.ante;
    dealer = join.Has(JoinFlag::Dealer);
    baseScores = join.scores.base;
    royaltyScores = join.scores.royalty;
    chips = join.previousChips;
    comparisons.push_back({accountId, join.score, baseScores, royaltyScores, join.scores.kill});
}

#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/rules/Scoring.h"
#include "model/rules/SeatId.h"

class CZunJoin;

/// The server's result for one player, as the seat's score animation shows it.
struct CZnJnCmp {
    int32_t accountId = 0;
    int32_t score = 0;
    RowScores baseScores{};
    RowScores royaltyScores{};
    int32_t killScore = 0;
};

/// One player's part in the settlement of a round.
struct CZunOverJn {
    struct ScreenPoint {
        float x = 0;
        float y = 0;
    };

    Rows rows;
    std::vector<CZnJnCmp> comparisons;
    CZnSeatId seat = CZnSeatId::Unassigned;
    std::string nickname;
    int32_t accountId = 0;
    int32_t ante = 0;  ///< Chips for each point.
    bool dealer = false;
    bool fouled = false;
    int32_t royaltyTotal = 0;
    RowScores rowRoyalties{};
    RowScores baseScores{};
    RowScores royaltyScores{};
    int64_t chips = 0;  ///< What the player held before the round's result; each transfer changes it.
    ScreenPoint chipPoint;
    ScreenPoint labelPoint;

    /// Takes the rows and their royalties, which a foul forfeits.
    void SetHand(const Rows& hand, bool isFoul);
    /// In model/table/JoinSettlement.cpp, outside the core.
    void InitOverJn(CZnSeatId seatId, const CZunJoin& join);

    /// The points that this player wins from the other; negative for a loss.
    int compare_jeton(const CZunOverJn& other) const;
};

/// The indexes of the records that settle with one another.
using CZnOverJnGrp = std::array<int32_t, kSeatCount>;

/// Moves the chips between two players, never more than the loser holds. `amount` is what the first one gains.
/// False, with no amount, when a player is missing, the first is in debt or the second has no chips.
bool GavofinishJeton(int64_t& amount, CZunOverJn* first, CZunOverJn* second);

/// Rotates the records so that the dealer comes first.
void GavoOrderByDeal(std::vector<CZunOverJn>& records);

/// Appends the group of a round of two or three players.
void GavoCompareWith(const std::vector<CZunOverJn>& records, std::vector<CZnOverJnGrp>& groups);

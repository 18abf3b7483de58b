#pragma once

#include <list>
#include <string>
#include <vector>

#include "model/rules/JoinFlag.h"
#include "model/rules/Scoring.h"
#include "model/rules/SeatId.h"

/// One player's part in a played round.
struct CZunJoinHis {
    /// The 13 row slots from the top row down, empty ones included, then the discards.
    std::vector<CZnCard> cards;
    std::string nickname;
    int32_t accountId = 0;
    int32_t headIcon = 0;
    int32_t chips = 0;
    int32_t seatRound = 0;
    int32_t tableId = 0;
    int32_t ante = 0;
    int32_t kindId = 0;  ///< The tournament's id, or the table level's.
    int32_t roundId = 0;
    RowScores baseScores{};
    RowScores royaltyScores{};
    int32_t killScore = 0;
    int32_t score = 0;
    JoinFlags flags;
    int32_t historyValue1 = 0;  ///< Kept for the server; the client gives these two no meaning.
    int32_t historyValue2 = 0;
    CZnSeatId seat = CZnSeatId::Left;

    /// Whether the player sat this round out.
    bool IsWaitNext() const { return cards.empty() || !cards.front().IsValid(); }
    bool operator==(const CZunJoinHis&) const = default;
};

/// One record for each seated player.
using RoundHistory = std::vector<CZunJoinHis>;

/// The rounds seen at one table. Ids are reused, so the id and the start time together name a table.
struct CZnTableHis {
    int32_t startTime = 0;
    int32_t tableId = 0;
    int32_t ante = 0;
    int32_t kindId = 0;
    std::vector<RoundHistory> rounds;

    bool operator==(const CZnTableHis&) const = default;
};

/// In the order of first play.
using HandHistory = std::list<CZnTableHis>;

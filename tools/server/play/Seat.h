#pragma once

#include <cstdint>

#include "model/rules/JoinFlag.h"
#include "tools/server/accounts/Account.h"
#include "tools/server/play/Hand.h"

namespace server {

/// What one hand brought a player. The scores are summed over the opponents, and add up to `points`.
struct HandResult {
    int32_t points = 0;
    int32_t chipsWon = 0;
    RowScores rowScores{};
    RowScores royaltyScores{};
    int32_t scoopScore = 0;
    int32_t royalty = 0;  ///< The player's own; 0 for a foul.
};

/// What the table's information panel shows of a player.
struct SeatRecord {
    int32_t points = 0;
    int32_t bestRoyalty = 0;
    int32_t fantasies = 0;
    int32_t repeatedFantasies = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
};

/// Both above 0, or no offer.
struct RebuyOffer {
    int32_t cost = 0;
    int32_t count = 0;
};

struct Seat {
    Account* player = nullptr;
    int index = 0;
    int32_t chips = 0;
    JoinFlags flags;
    int64_t since = 0;        ///< When the player sat down, in seconds since 1970.
    bool gone = false;        ///< The player left in mid-hand, and auto-play finishes it.
    bool offScreen = false;   ///< The player still sits here, but his client has closed the table's screen.
    size_t fantasyCards = 0;  ///< For the next hand.
    int idleHands = 0;        ///< In a row, that ended in auto-play.

    Hand hand;
    bool playsInOrder = false;  ///< A house player whose cards were stacked.
    Placement draft;            ///< The player's latest provisional placement.
    int turnSeconds = 0;
    double turnStart = 0;
    double autoPlayAt = 0;  ///< When the server places the cards of a house player or of one in auto-play.

    HandResult result;
    RebuyOffer rebuy;  ///< Open until the player has bought or declined.
    SeatRecord record;

    bool Has(JoinFlag flag) const { return flags.Has(flag); }
};

}  // namespace server

#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/rules/PlayerEnums.h"
#include "model/rules/Scoring.h"

/// The profile of the player who was last looked at.
struct CZnViewDT {
    int64_t coins = 0;
    int32_t accountId = 0;
    int32_t iconId = 0;
    AccountFlags accountFlags;
    int32_t gamesPlayed = 0;
    int32_t level = 0;
    int32_t experience = 0;
    int32_t bestWin = 0;
    int32_t bestHandScore = 0;
    int32_t fantasyCount = 0;
    int32_t fantasyStreak = 0;
    std::array<int32_t, 3> bracelets{};
    std::string nickname;
    std::string signature;
    std::array<CZnCard, kPlacedCardCount> bestHand{};  ///< Top row first.

    void DefMenmber() { *this = {}; }
    bool HasAcFlag(CAcf flag) const { return accountFlags.Has(flag); }
    bool NoAcFlag(CAcf flag) const { return !HasAcFlag(flag); }
};

/// Lives as long as the data store.
extern std::unique_ptr<CZnViewDT> g_ViewDT;

#pragma once

#include "model/rules/Flags.h"

/// The kinds of value that the server keeps for a player.
enum class CZnVType : int32_t {
    Weekday = 1,  ///< The server's: 0 is Sunday.
    AccountId = 2,
    CreatedTime = 3,
    LoginTime = 4,
    Coins = 5,
    Level = 7,
    VipLevel = 8,  ///< Travels with chat lines.
    HeadIcon = 9,
    AccountFlags = 11,
    BestHandScore = 12,
    NetKey = 13,
    Experience = 14,
    LevelExperience = 15,  ///< The experience gained within the current level.
    FantasyBeans = 18,
    CardBack = 20,  ///< The chosen item's id.
    CardFace = 21,  ///< The chosen item's id.
    BestWin = 22,
    GamesPlayed = 25,
    FantasyCount = 27,
    FantasyStreak = 36,
    Bracelets1 = 37,
    Bracelets2 = 38,
    Bracelets3 = 39,
    LoginDays = 41,  ///< Consecutive days whose reward was claimed.
    ServerTime = 43,
    GamesToday = 44,  ///< Outside tournaments.
};

/// The bits of CZnVType::AccountFlags.
enum class CAcf : uint32_t {
    Male = 0x4,
    Guest = 0x10,
    Online = 0x20,  ///< In friend records.
    DailyRewardTaken = 0x40,
    TutorialPending = 0x80,
    RefuseInvite = 0x2000,
    RefuseAskfor = 0x4000,
    FourColourCards = 0x8000,
    AutoSeat = 0x10000,
    RefuseWorth = 0x20000,
    RefuseStranger = 0x40000,
    RefuseOnLook = 0x80000,  ///< Hides the table chat of spectators.
    RefuseVoice = 0x100000,
};
using AccountFlags = Flags<CAcf>;

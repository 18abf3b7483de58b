#pragma once

// The lesson as data. The tutor's words are the rows of Table/NewTeach.csv, taken one after another, and they name
// the cards and the scores that stand here.

#include <array>
#include <string_view>

#include "model/rules/Scoring.h"
#include "screens/table/cards/CardSlot.h"

namespace lesson {

/// A part of the table, pointed out by a looping animation.
struct Area {
    std::string_view animation;
    Point centre;
    /// The own seat and the discard area come forward while they are talked about.
    int ownSeatZ;
    int discardZ;
    /// How long the player has to watch before going on.
    float seconds = 0;
};

inline constexpr Area kAreas[] = {
    {"fapaiqu-donghua", {572, 345}, 53, 10},
    {"baipaiqudonghua", {572, 148}, 101, 10},
    {"qipaiqudonghua", {1019, 42}, 53, 101},
    {"xinshoujiaoxue-sandaopaidonghua", {572, 150}, 101, 53, 5},
};

struct Slot {
    RowId row;
    int index;
};

/// The cards that a player lays down in one deal, for the top, the middle and the bottom row.
using Laid = std::array<std::string_view, kRowCount>;

/// The seconds before each event of a deal.
struct Pace {
    float ownBacks = 1;
    float ownCards = 0.3f;
    float opponentCards = 1;
    float guidance = 1;
};

/// Where the pointing hand sets out and where the highlight stands, in the lesson's space.
struct Cue {
    Point hand;
    Point highlight;
};

inline constexpr Cue kFromBottom{{645, 52}, {645, 53}};
inline constexpr Cue kFromHand{{502, 346}, {497, 343}};

struct Deal {
    std::string_view cards;
    /// Where both cards are taken from: the gap that the first leaves closes. What stays in the hand is discarded.
    Slot source;
    std::array<Slot, 2> targets;
    /// Where the pointing hand goes for each of the two moves.
    std::array<Point, 2> pointTo;
    Cue cue = kFromHand;
    Laid opponent;
    /// The own rows that the deal completes and that are then put in order.
    Laid sorted = {};
    Pace pace = {};
    /// The deal's text comes as soon as the deal before it is confirmed, and not with the guidance.
    bool announced = false;
};

inline constexpr Slot kHand{kHandRow, 0};

inline constexpr std::array<Deal, 5> kDeals{{
    {.cards = "Jh Js 9c 3h 4h",
     .source = {RowId::Bottom, 3},
     .targets = {{{RowId::Middle, 0}, {RowId::Middle, 1}}},
     .pointTo = {{{427, 150}, {502, 150}}},
     .cue = kFromBottom,
     .opponent = {"", "Kc Qc", "Ts Th Tc"},
     .pace = {.ownCards = 0.5f, .opponentCards = 2}},
    {.cards = "9d 6h 8s",
     .source = kHand,
     .targets = {{{RowId::Bottom, 3}, {RowId::Middle, 2}}},
     .pointTo = {{{645, 52}, {576, 150}}},
     .opponent = {"", "", "Td Qd"},
     .announced = true},
    {.cards = "Jd Ah 6c",
     .source = kHand,
     .targets = {{{RowId::Bottom, 4}, {RowId::Middle, 3}}},
     .pointTo = {{{720, 52}, {645, 150}}},
     .opponent = {"", "8c 7c", ""},
     .sorted = {"", "", "Jh Js Jd 9c 9d"}},
    {.cards = "Qs Qh 2s",
     .source = kHand,
     .targets = {{{RowId::Top, 0}, {RowId::Top, 1}}},
     .pointTo = {{{502, 246}, {578, 246}}},
     .opponent = {"3s 3d", "", ""}},
    {.cards = "7h Kd 5c",
     .source = kHand,
     .targets = {{{RowId::Middle, 4}, {RowId::Top, 2}}},
     .pointTo = {{{720, 150}, {640, 246}}},
     .opponent = {"As", "2h", ""},
     .sorted = {"", "Ah 7h 6h 4h 3h", ""},
     .pace = {.guidance = 2}},
}};

/// The player wins every row, because the opponent fouls.
inline constexpr RowScores kRoyalties{7, 8, 6};
inline constexpr int kTotalScore = 27;

/// The texts about the score, between the settlement and the farewell.
inline constexpr int kClosingRemarks = 3;

}  // namespace lesson

#pragma once

// The hand-history file, all in 32-bit little-endian words:
//
//   file    2, 6, table count, tables
//   table   start time, table id, ante, kind id, round count, rounds
//   round   player count, one CFlPokRec for each player

#include <array>
#include <string>
#include <string_view>

#include "model/history/History.h"

struct CFlPokRec {
    static constexpr size_t kMaxNicknameBytes = 60;

    struct Card {
        CCrdGrp suit;
        CCrdNum rank;
    };

    int32_t accountId;
    int32_t headIcon;
    int32_t chips;
    int32_t historyValue1;
    int32_t historyValue2;
    int32_t seatRound;
    int32_t roundId;
    CZnSeatId seat;
    std::array<char, 64> nickname;
    std::array<Card, 17> cards;
    RowScores baseScores;
    RowScores royaltyScores;
    int32_t killScore;
    int32_t score;
    JoinFlags flags;
};
static_assert(sizeof(CFlPokRec) == 268);

CFlPokRec CopyToFlPokRec(const CZunJoinHis& player);
/// The result always has 17 cards. Its table id, ante and kind id are the table's to fill in.
CZunJoinHis CopyToJoinHis(const CFlPokRec& record);

std::string EncodeHistory(const HandHistory& history);

/// Appends every whole table to `out`. False when the bytes are damaged or not a history at all.
bool DecodeHistory(std::string_view bytes, HandHistory& out);

#pragma once

// What the server says about tournaments.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "config/records/ChampState.h"
#include "model/rules/PlayerEnums.h"
#include "protocol/wire/Fields.h"

enum class SignUpState : int32_t { None, SignedUp, Playing, Out };

/// The player's own entry in a tournament.
struct CAccChmpInf {
    int32_t champId = 0;
    SignUpState state{};
    int32_t serverValue = 0;  ///< Stored, never interpreted.
};
static_assert(sizeof(CAccChmpInf) == 12);
using SignUpsBody = ListBody<MessageId::SignUps, CAccChmpInf>;

struct ChampStartsSoonBody {
    static constexpr MessageId kId = MessageId::ChampStartsSoon;
    int32_t champId = 0;
    int32_t minutes = 0;
};

/// A tournament's live figures.
struct CZnChmpInf {
    int32_t champId = 0;
    int32_t tableCount = 0;
    int32_t signUpCount = 0;
    int32_t eliminatedCount = 0;
    int32_t remainingCount = 0;
    Unused<4> unused{};
    int32_t anteLevel = 0;  ///< From 1.
    int32_t startTime = 0;
    ChampState state{};
    int32_t secondsToAnteUp = 0;
    int32_t secondsToBreak = 0;  ///< During a break, to its end.
    int32_t highestChips = 0;
    int32_t lowestChips = 0;
    int32_t averageChips = 0;
};
static_assert(sizeof(CZnChmpInf) == 56);
using ChampDetailBody = RecordBody<MessageId::ChampDetail, CZnChmpInf>;

/// One place of a tournament's ranking.
struct CChmpOneRnk {
    int32_t accountId = 0;
    int32_t chips = 0;
    int32_t rank = 0;
    int32_t serverValue = 0;  ///< Stored, never interpreted.
    int32_t date = 0;
    AccountFlags accountFlags;
    int32_t iconId = 0;
    NicknameText nickname;
};
static_assert(sizeof(CChmpOneRnk) == 64);

struct ChampRankingBody {
    static constexpr MessageId kId = MessageId::ChampRanking;
    static constexpr size_t kMaxEntries = 100;
    /// The list number under which players without chips are not marked as out.
    static constexpr int32_t kFinalList = 5;
    int32_t champId = 0;
    int32_t listNumber = 0;
    PageMode page = PageMode::Only;
    std::vector<CChmpOneRnk> entries;

    static void Fields(auto& self, auto& io) {
        io(self.champId, self.listNumber, CountOf(self.entries), self.page, ItemsOf(self.entries, kMaxEntries));
    }
};

struct ChampSeat {
    int32_t accountId = 0;
    int32_t iconId = 0;
    int32_t chips = 0;
    Unused<1> unused{};
    FixedText<39> nickname;

    bool IsTaken() const { return accountId > 0; }
};

/// A running table of a tournament.
struct CZnTblInf {
    int32_t tableId = 0;
    Unused<8> unused{};
    std::array<ChampSeat, 3> seats{};

    int GetJnCount() const { return static_cast<int>(std::ranges::count_if(seats, &ChampSeat::IsTaken)); }
};
static_assert(sizeof(CZnTblInf) == 168);

struct ChampTablesBody {
    static constexpr MessageId kId = MessageId::ChampTables;
    static constexpr size_t kMaxTables = 100;
    int32_t champId = 0;
    PageMode page = PageMode::Only;  ///< Only its low byte counts here: read it through Page().
    std::vector<CZnTblInf> tables;

    PageMode Page() const { return static_cast<PageMode>(static_cast<uint8_t>(page)); }

    static void Fields(auto& self, auto& io) {
        io(CountOf(self.tables), self.champId, self.page, ItemsOf(self.tables, kMaxTables));
    }
};

/// How a tournament ended for the player.
struct CZnChmpEnd {
    int32_t champId = 0;
    int32_t coinsWon = 0;
    int32_t place = 0;
    Unused<12> unused{};
    std::array<int32_t, 3> itemIds{};
    std::array<int32_t, 3> itemCounts{};
};
static_assert(sizeof(CZnChmpEnd) == 48);
using ChampOverBody = RecordBody<MessageId::ChampOver, CZnChmpEnd>;

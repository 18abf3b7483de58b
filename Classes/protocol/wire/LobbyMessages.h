#pragma once

// What the server says to fill the lobby: rank lists, VIP tables, friend rooms.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "config/records/BoardItem.h"
#include "model/rules/PlayerEnums.h"
#include "protocol/wire/Fields.h"

enum class CZnTopType : int32_t { Level = 2, BestHand, Wealth, Lobby };

/// One place of a rank list.
struct CZnTopDT {
    WireInt64 value;  ///< What the list ranks by.
    int32_t accountId = 0;
    int32_t iconId = 0;
    AccountFlags accountFlags;
    NicknameText nickname;

    int64_t GetI64() const { return value; }
};
static_assert(sizeof(CZnTopDT) == 56);

struct TopListBody {
    static constexpr MessageId kId = MessageId::TopList;
    static constexpr size_t kMaxEntries = 100;
    CZnTopType type{};
    std::vector<CZnTopDT> entries;

    static void Fields(auto& self, auto& io) {
        io(self.type, CountOf(self.entries), ItemsOf(self.entries, kMaxEntries));
    }
};

struct VipSeat {
    int32_t accountId = 0;
    int32_t iconId = 0;
    int32_t coins = 0;
    NicknameText nickname;

    bool IsTaken() const { return accountId > 0; }
};

/// A VIP table as the lists show it.
struct CZnTrtTbl {
    int32_t tableId = 0;
    int32_t levelId = 0;
    std::array<VipSeat, 3> seats{};

    int GetJnCount() const { return static_cast<int>(std::ranges::count_if(seats, &VipSeat::IsTaken)); }
};
static_assert(sizeof(CZnTrtTbl) == 152);

struct VipTablesBody {
    static constexpr MessageId kId = MessageId::VipTables;
    static constexpr size_t kMaxTables = 100;
    CZnBrdType boardType{};
    PageMode page = PageMode::Only;
    std::vector<CZnTrtTbl> tables;

    static void Fields(auto& self, auto& io) {
        io(self.boardType, self.page, CountOf(self.tables), ItemsOf(self.tables, kMaxTables));
    }
};

/// A friend room.
struct CZnRomDT {
    int32_t roomId = 0;
    int32_t serverValue = 0;  ///< Stored, never interpreted, like the server values and text below.
    int32_t playerCount = 0;
    int32_t ante = 0;
    int32_t minBuyIn = 0;
    std::array<int32_t, 5> serverValues{};
    int32_t hasPassword = 0;  ///< Set when above 0.
    FixedText<36> name;
    FixedText<36> serverText;
};
static_assert(sizeof(CZnRomDT) == 116);
using RoomsBody = ListBody<MessageId::Rooms, CZnRomDT, 50>;
using RoomBody = RecordBody<MessageId::Room, CZnRomDT>;

enum class IntArrayKind : int32_t {
    OwnedIcons = 1,
    PlayersPerLevel,  ///< Pairs: table level, player count.
    OwnedCardBacks,
    OwnedCardFaces,
    ChampSignCounts,  ///< Triples: tournament id, sign-up count, ChampState.
};

struct IntArrayBody {
    static constexpr MessageId kId = MessageId::IntArray;
    static constexpr size_t kMaxValues = 250;
    IntArrayKind kind{};
    std::vector<int32_t> values;

    static void Fields(auto& self, auto& io) { io(self.kind, CountOf(self.values), ItemsOf(self.values, kMaxValues)); }
};

enum class PlayerTableKind : int32_t { Standard, StandardVip, Blood, BloodVip, Tournament };

/// A table at which some player sits.
struct COneMyJn {
    int32_t tableId = 0;
    int32_t playerCount = 0;
    int32_t ante = 0;
    Unused<4> unused{};
    PlayerTableKind kind{};
};
static_assert(sizeof(COneMyJn) == 20);

/// The answer to PlayOp::FindPlayerTables.
struct PlayerTablesBody {
    static constexpr MessageId kId = MessageId::PlayerTables;
    static constexpr size_t kMaxTables = 50;
    Unused<12> unused1{};
    Unused<36> unused2{};
    std::vector<COneMyJn> tables;

    static void Fields(auto& self, auto& io) {
        io(self.unused1, CountOf(self.tables), self.unused2, ItemsOf(self.tables, kMaxTables));
    }
};

#pragma once

// What the client asks about tables, friend rooms and tournaments.

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/wire/Fields.h"

enum class JoinKind : int32_t {
    QuickStart = 1,
    Level = 2,  ///< The target is a table level.
    BackToTable = 3,
    Tournament = 4,    ///< The target is a tournament.
    VipTable = 5,      ///< The target is a table.
    Invitation = 7,    ///< The target is a table.
    AddLevel = 9,      ///< Like Level, beside the tables already open.
    AddVipTable = 10,  ///< Like VipTable, beside the tables already open.
};

struct TakeSeatBody {
    static constexpr MessageId kId = MessageId::TakeSeat;
    int32_t targetId = 0;
    JoinKind kind{};
};

enum class PlayOp : uint16_t {
    Leave = 1,
    CancelAutoPlay = 5,
    ToggleLeaveAfterRound = 6,
    BuyChips = 7,  ///< The value is a ChipPurchase.
    ChangeTable = 8,
    DeclineRebuy = 9,
    ToggleAutoBuyIn = 10,
    BackToHall = 11,
    FindPlayerTables = 12,  ///< The value is a player's id.
    WatchTable = 13,        ///< The value is a table's id.
    WatchFromList = 14,     ///< The value is the id of what was chosen in a table list.
    SitDown = 15,
};

enum class ChipPurchase : uint16_t { Rebuy, SingleRebuy, DoubleRebuy, AddOn };

struct PlayOpBody {
    static constexpr MessageId kId = MessageId::PlayOp;
    int32_t tableId = 0;  ///< 0 when the operation is about no table of the player's.
    PlayOp op{};
    uint16_t value = 0;
};
static_assert(sizeof(PlayOpBody) == 8);

/// Where one card of the dealt hand goes.
struct CardPlacement {
    int32_t handIndex = 0;
    int32_t slotIndex = 0;
    int32_t rowId = 0;  ///< 1 top, 2 middle, 3 bottom; 0 in an unused entry.
};

struct CZnPickArg {
    int32_t tableId = 0;
    std::array<CardPlacement, 13> placements{};
};
static_assert(sizeof(CZnPickArg) == 160);
using PickBody = RecordBody<MessageId::Pick, CZnPickArg>;
/// The placement so far, which the server uses when the time runs out.
using ProvisionalPickBody = RecordBody<MessageId::ProvisionalPick, CZnPickArg>;

struct InviteToTableBody {
    static constexpr MessageId kId = MessageId::InviteToTable;
    int32_t tableId = 0;
    std::vector<int32_t> accountIds;

    static void Fields(auto& self, auto& io) { io(self.tableId, self.accountIds); }
};

struct CZnRmNewArg {
    Unused<24> unused{};
    FixedText<36> name;
    FixedText<48> passwordDigest;
};
static_assert(sizeof(CZnRmNewArg) == 108);
using CreateRoomBody = RecordBody<MessageId::CreateRoom, CZnRmNewArg>;

enum class RoomOp : int32_t { Join = 1, Watch };

struct CZnRomOpArg {
    int32_t roomId = 0;
    RoomOp op{};
    Unused<4> unused{};
    FixedText<48> passwordDigest;
};
static_assert(sizeof(CZnRomOpArg) == 60);
using RoomOpBody = RecordBody<MessageId::RoomOp, CZnRomOpArg>;

struct ChampSignUpBody {
    static constexpr MessageId kId = MessageId::ChampSignUp;
    int32_t champId = 0;
};

struct ChampWithdrawBody {
    static constexpr MessageId kId = MessageId::ChampWithdraw;
    int32_t champId = 0;
};

enum class ChampData : int32_t { Detail = 1, Ranking };

struct RequestChampDataBody {
    static constexpr MessageId kId = MessageId::RequestChampData;
    int32_t champId = 0;
    ChampData wanted{};
};

/// No screen sends it.
struct RequestHistoryBody {
    static constexpr MessageId kId = MessageId::RequestHistory;
    std::array<int32_t, 2> values{};
};

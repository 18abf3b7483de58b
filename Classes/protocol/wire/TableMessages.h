#pragma once

// What the server says about a running table.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/rules/Card.h"
#include "model/rules/JoinFlag.h"
#include "protocol/wire/Fields.h"

/// The server's verdict on one row.
struct RowCode {
    uint8_t madeHand = 0;  ///< A CCrdPoker; 0 while the row is incomplete.
    uint8_t royalty = 0;
};
/// Top, middle, bottom.
using RowCodes = std::array<RowCode, 3>;
/// The top row's three slots, then the middle row's five and the bottom row's five.
using PlacedCards = std::array<CZnPickDT, 13>;
using DiscardedCards = std::array<CZnCrdDT, 4>;

/// How one player's result of a round is made up.
struct RoundScores {
    int32_t kill = 0;                       ///< For winning or losing all three rows.
    std::array<int32_t, 3> base{};          ///< By row, top first.
    std::array<int32_t, 3> royalty{};       ///< By row, top first.
    std::array<int32_t, 7> serverValues{};  ///< Stored, never interpreted.
};
static_assert(sizeof(RoundScores) == 56);

/// The part of a player's state that both kinds of join record lay out alike.
struct SeatState {
    int32_t roundValue = 0;  ///< Stored, never interpreted; a new round renews it.
    RoundScores scores;
    uint8_t serverSeat = 0;  ///< 0 to 2.
    Unused<3> unused1{};
    int32_t handCount = 0;
    int32_t pickSecondsTotal = 0;
    int32_t pickSecondsLeft = 0;
    RowCodes rowCodes{};
    Unused<2> unused2{};
    PlacedCards placed{};
    std::array<CZnCrdDT, 16> hand{};
    DiscardedCards discards{};
    NicknameText nickname;
};
static_assert(sizeof(SeatState) == 212);

/// A player who joins a table, with what he needs to know of it.
struct CZnJoinDT {
    int32_t tableId = 0;
    int32_t ante = 0;
    int32_t accountId = 0;
    int32_t iconId = 0;
    int32_t chips = 0;
    int32_t historyValue2 = 0;  ///< The two history values are only copied into the hand history.
    int32_t historyValue1 = 0;
    int32_t score = 0;
    int32_t roundId = 0;  ///< Also the seat's round number.
    int32_t dealNumber = 0;
    JoinFlags flags;
    Unused<4> unused1{};
    int32_t rebuyCost = 0;
    int32_t rebuyCount = 0;
    Unused<8> unused2{};
    SeatState seat;
};
static_assert(sizeof(CZnJoinDT) == 276);

/// A player within a whole table's state.
struct CZnJnDT {
    int32_t accountId = 0;
    int32_t iconId = 0;
    int32_t chips = 0;
    int32_t seatRound = 0;  ///< The round that the seat's cards belong to.
    int32_t dealNumber = 0;
    int32_t historyValue2 = 0;
    int32_t historyValue1 = 0;
    int32_t score = 0;
    JoinFlags flags;
    SeatState seat;
};
static_assert(sizeof(CZnJnDT) == 248);

/// The table's own part of its state.
struct CZnJnAllArg {
    int32_t tableId = 0;
    int32_t ante = 0;
    int32_t kindId = 0;  ///< The tournament's id at a tournament table, else the table level's.
    int32_t startTime = 0;
    int32_t dealNumber = 0;
    int32_t roundId = 0;
    int32_t addOnSeconds = 0;
};

struct TableState {
    static constexpr size_t kMaxJoins = 3;
    CZnJnAllArg table;
    std::vector<CZnJnDT> joins;

    static void Fields(auto& self, auto& io) {
        auto& table = self.table;
        io(table.tableId, table.ante, table.kindId, table.startTime, table.dealNumber, table.roundId,
           CountOf(self.joins), table.addOnSeconds, ItemsOf(self.joins, kMaxJoins));
    }
};

/// The player has come to a table.
using JoinTableBody = RecordBody<MessageId::JoinTable, TableState>;
/// The table once more, after a reconnect or a wake-up.
using RefreshTableBody = RecordBody<MessageId::RefreshTable, TableState>;
/// Somebody else has come to the table.
using NewJoinBody = RecordBody<MessageId::NewJoin, CZnJoinDT>;

struct RemoveJoinBody {
    static constexpr MessageId kId = MessageId::RemoveJoin;
    int32_t tableId = 0;
    int32_t accountId = 0;
};

/// A player's flags, whole.
struct JoinFlagsBody {
    static constexpr MessageId kId = MessageId::JoinFlags;
    int32_t tableId = 0;
    int32_t accountId = 0;
    JoinFlags flags;
};

/// The countdown to the next deal.
struct WillDealBody {
    static constexpr MessageId kId = MessageId::WillDeal;
    int32_t tableId = 0;
    int32_t seconds = 0;
};

struct NewRoundBody {
    static constexpr MessageId kId = MessageId::NewRound;
    int32_t tableId = 0;
    int32_t dealerId = 0;
    int32_t roundId = 0;
    int32_t seatRound = 0;  ///< Of the own seat, like the round value.
    Unused<4> unused{};
    int32_t roundValue = 0;
};
static_assert(sizeof(NewRoundBody) == 24);

/// A player's cards of one deal and his time to place them. Cards that the receiver may not see are zero.
struct PickTimeBody {
    static constexpr MessageId kId = MessageId::PickTime;
    static constexpr size_t kMaxCards = 17;
    int32_t tableId = 0;
    int32_t accountId = 0;
    int32_t secondsTotal = 0;
    int32_t secondsLeft = 0;
    JoinFlags flags;
    int32_t dealNumber = 0;
    Unused<4> unused{};
    std::vector<CZnCrdDT> cards;  ///< Their number is the hand count.

    static void Fields(auto& self, auto& io) {
        io(self.tableId, self.accountId, CountOf(self.cards), self.secondsTotal, self.secondsLeft, self.flags,
           self.dealNumber, self.unused, ItemsOf(self.cards, kMaxCards));
    }
};

/// A player's placement, revealed.
struct CZnPickedArg {
    int32_t tableId = 0;
    int32_t accountId = 0;
    RowCodes rowCodes{};
    std::array<CZnCrdDT, 4> newHand{};
    PlacedCards placed{};
    DiscardedCards discards{};  ///< All of the round so far.
    Unused<2> unused{};

    /// Whether all thirteen cards are there, as after a Fantasy Land placement.
    bool IsAnti() const {
        return std::ranges::all_of(placed, [](const CZnPickDT& card) { return card.suit != 0 && card.rank > 1; });
    }
};
static_assert(sizeof(CZnPickedArg) == 84);
using PickedBody = RecordBody<MessageId::Picked, CZnPickedArg>;

/// A player in Fantasy Land has placed his hand, which stays hidden for now.
struct FantasyPickedBody {
    static constexpr MessageId kId = MessageId::FantasyPicked;
    int32_t tableId = 0;
    int32_t accountId = 0;
    int32_t flag = 0;  ///< Set when above 0.
};

/// One player's line of a round's result; all zero for an empty seat.
struct RoundResult {
    int32_t accountId = 0;
    int32_t seatRound = 0;
    int32_t historyValue1 = 0;
    int32_t score = 0;
    int32_t historyValue2 = 0;
    int32_t chips = 0;  ///< After the round.
    JoinFlags flags;
    RoundScores scores;
    DiscardedCards discards{};
};
static_assert(sizeof(RoundResult) == 92);

struct RoundOverBody {
    static constexpr MessageId kId = MessageId::RoundOver;
    int32_t tableId = 0;
    int32_t rebuyCost = 0;
    int32_t rebuyCount = 0;
    int32_t pickSecondsTotal = 0;
    int32_t roundId = 0;
    std::array<RoundResult, 3> results{};
};
static_assert(sizeof(RoundOverBody) == 296);

struct AnteUpBody {
    static constexpr MessageId kId = MessageId::AnteUp;
    int32_t tableId = 0;
    int32_t ante = 0;
};

/// The time left to take a tournament's add-on.
struct AddOnTimeBody {
    static constexpr MessageId kId = MessageId::AddOnTime;
    int32_t tableId = 0;
    int32_t seconds = 0;
    Unused<4> unused{};
};

struct RebuyDoneBody {
    static constexpr MessageId kId = MessageId::RebuyDone;
    int32_t tableId = 0;
    int32_t accountId = 0;
    Unused<4> unused{};
    int32_t chipsBought = 0;
};

/// A spectator.
struct COneViewAc {
    int32_t accountId = 0;
    std::array<int32_t, 2> serverValues{};  ///< Stored, never interpreted.
    NicknameText nickname;
};
static_assert(sizeof(COneViewAc) == 48);

struct SpectatorPage {
    static constexpr size_t kMaxSpectators = 50;
    int32_t tableId = 0;
    PageMode page = PageMode::Only;
    std::vector<COneViewAc> spectators;

    static void Fields(auto& self, auto& io) {
        io(self.tableId, CountOf(self.spectators), self.page, ItemsOf(self.spectators, kMaxSpectators));
    }
};
using SpectatorsBody = RecordBody<MessageId::Spectators, SpectatorPage>;
using RefreshSpectatorsBody = RecordBody<MessageId::RefreshSpectators, SpectatorPage>;

struct SpectatorCameBody {
    static constexpr MessageId kId = MessageId::SpectatorCame;
    int32_t tableId = 0;
    COneViewAc spectator;
};

struct SpectatorLeftBody {
    static constexpr MessageId kId = MessageId::SpectatorLeft;
    int32_t tableId = 0;
    int32_t accountId = 0;
};

/// The ids of all tables that the player is at.
using OwnTablesBody = ListBody<MessageId::OwnTables, int32_t>;

struct TableClosedBody {
    static constexpr MessageId kId = MessageId::TableClosed;
    int32_t tableId = 0;
};

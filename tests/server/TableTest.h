#pragma once

#include "tests/server/ServerTest.h"
#include "tools/server/Player.h"
#include "tools/server/World.h"
#include "tools/server/play/Strategy.h"

/// Players at tables of the lowest level: ante 10, buy-in 1000.
class TableTest : public ServerTest {
protected:
    static constexpr int32_t kLevel = 101;
    static constexpr int32_t kBuyIn = 1000;
    using Phase = server::Table::Phase;

    // In the order of StackDeck, for a player who places the cards as they come.
    /// A royal flush, a full house and a pair of kings: 25 + 12 + 8 in royalties, and Fantasy Land with 15 cards.
    static constexpr std::string_view kStrong = "As Ks Qs Js Ts  9h 9d 2c  9c 4h 2d  4d Kh 2h  Kd 3c 2s";
    /// A pair of aces above two rows of nothing.
    static constexpr std::string_view kFoul = "3s 4s 5h 7h 8d  3h 5s Qh  6s 8h Qd  Jc Ah Qc  Ad 6h Kc";

    WireClient& Join(std::string_view nickname) {
        WireClient& client = Enter(nickname);
        Ask(client, TakeSeatBody{kLevel, JoinKind::Level});
        return client;
    }
    server::Table& TableOf(std::string_view nickname) { return *server_->tables.ShownTo(Player(nickname)).at(0); }
    server::Seat& SeatOf(std::string_view nickname) { return *TableOf(nickname).SeatOf(Player(nickname)); }
    void Operate(WireClient& client, int32_t table, PlayOp op, int value = 0) {
        Ask(client, PlayOpBody{table, op, static_cast<uint16_t>(value)});
    }

    static CZnPickArg PickOf(int32_t table, const server::Placement& placement) {
        CZnPickArg pick{table};
        auto entry = pick.placements.begin();
        for (const server::Move& move : placement) *entry++ = {int(move.card), int(move.slot), int(move.row)};
        return pick;
    }

    void AwaitTurn(std::string_view nickname) {
        RunUntil([&] { return SeatOf(nickname).Has(JoinFlag::Dealt); });
    }
    void AwaitPhase(const server::Table& table, Phase phase) {
        RunUntil([&] { return table.CurrentPhase() == phase; });
    }
    /// Places the cards as they come, until the result is sent.
    void PlayHand(WireClient& client, std::string_view nickname) {
        const server::Table& table = TableOf(nickname);
        AwaitPhase(table, Phase::Playing);
        RunUntil([&] {
            const server::Seat& seat = SeatOf(nickname);
            if (seat.Has(JoinFlag::Dealt)) client.Send(PickBody{PickOf(table.Id(), PlaceInOrder(seat.hand))});
            return table.CurrentPhase() == Phase::Result;
        });
    }
};

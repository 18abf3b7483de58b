/*
 * Seats and unseats players and spectators, and tells the clients about it. A Seat lives in its
 * slot of seats_, and the running hand points to it there, so leaving in mid-hand only marks the
 * seat as gone. ShowTo takes that mark off when the player returns, and StandUp is what finally
 * empties the slot.
 */
#include "tools/server/play/Table.h"

#include <algorithm>
#include <utility>

#include "tools/server/Server.h"

namespace server {
namespace {

/// The hall takes a second to make way for the table.
constexpr double kArrivalSeconds = 1.5;

}  // namespace

Table::Table(Server& server, int32_t id, TableSetup setup, TableHost& host)
    : server_(server), id_(id), setup_(std::move(setup)), host_(host), opened_at_(server.timers.WallSeconds()) {}

double Table::Now() const {
    return server_.timers.Now();
}

std::vector<Seat*> Table::Seats() {
    std::vector<Seat*> taken;
    for (std::optional<Seat>& seat : seats_) {
        if (seat) taken.push_back(&*seat);
    }
    return taken;
}

Seat* Table::SeatOf(const Account& player) {
    for (std::optional<Seat>& seat : seats_) {
        if (seat && seat->player == &player) return &*seat;
    }
    return nullptr;
}

// A seat that is merely offScreen still counts; one that is gone does not.
std::vector<Account*> Table::Audience() {
    std::vector<Account*> audience = spectators_;
    for (const std::optional<Seat>& seat : seats_) {
        if (seat && !seat->gone && !seat->player->IsHouse()) audience.push_back(seat->player);
    }
    return audience;
}

bool Table::Shows(const Account& player) {
    return std::ranges::count(Audience(), &player) > 0;
}

Seat& Table::Sit(Account& player, int32_t chips) {
    StopWatching(player);
    // At a full table the search ends past the last slot, and at() throws.
    const auto index = std::ranges::find(seats_, false, &std::optional<Seat>::has_value) - seats_.begin();
    Seat& seat = seats_.at(index).emplace(Seat{
        .player = &player, .index = static_cast<int>(index), .chips = chips, .since = server_.timers.WallSeconds()});

    const bool underWay = phase_ == Phase::Playing || phase_ == Phase::Result;
    seat.flags = {JoinFlag::Seated, underWay ? JoinFlag::OutOfHand : JoinFlag::Ready};
    seat.flags.Set(JoinFlag::Tournament, setup_.kind == PlayerTableKind::Tournament);
    // The running hand counts among the player's rounds although he sits it out.
    if (phase_ == Phase::Playing) ++rounds_seen_[player.id];

    AnnounceJoin(seat);
    ShowTo(player);
    return seat;
}

void Table::Watch(Account& player) {
    // Whoever left in mid-hand still has his seat, so ShowTo returns him to it instead of his
    // becoming a spectator.
    if (!Shows(player) && !SeatOf(player)) {
        Broadcast(SpectatorCameBody{id_, {.accountId = player.id, .nickname = player.nickname}});
        spectators_.push_back(&player);
    }
    ShowTo(player);
}

void Table::ShowTo(Account& player) {
    if (player.IsHouse()) return;
    if (Seat* seat = SeatOf(player)) seat->gone = seat->offScreen = false;
    HoldDeal();
    server_.tables.SendOwnTables(player);
    server_.Send(player, JoinTableBody{StateFor(player)});
    server_.Send(player, SpectatorsBody{SpectatorList()});
}

void Table::RefreshFor(Account& player) {
    server_.Send(player, RefreshTableBody{StateFor(player)});
    server_.Send(player, RefreshSpectatorsBody{SpectatorList()});
}

void Table::HoldDeal() {
    if (phase_ == Phase::Idle || phase_ == Phase::Countdown) {
        // An arrival can only move the deal back: at 100, a deal due at 100.5 waits until 101.5,
        // and one due at 103 stays.
        next_action_ = std::max(next_action_, Now() + kArrivalSeconds);
    }
}

void Table::Leave(Account& player) {
    // Asked first, because the steps below take the player out of the audience.
    const bool shown = Shows(player);
    StopWatching(player);
    if (Seat* seat = SeatOf(player)) {
        seat->gone = true;
        if (IsPlaying(*seat)) {
            // The seat has to stay until the hand is over, so auto-play takes its turns.
            SetFlag(*seat, JoinFlag::AutoPlay, true);
        } else {
            Broadcast(RemoveJoinBody{id_, player.id});
            StandUp(*seat);
        }
    }
    if (shown) {
        server_.Send(player, RemoveJoinBody{id_, player.id});
        server_.tables.SendOwnTables(player);
    }
}

void Table::StopWatching(Account& player) {
    if (std::erase(spectators_, &player) > 0) Broadcast(SpectatorLeftBody{id_, player.id});
}

void Table::StandUp(Seat& seat) {
    std::optional<Seat>& place = seats_[seat.index];
    // The slot is freed before the host hears of it, so the host finds the place empty and gets a
    // copy of what was there. `seat` refers into that slot and must not be used after the call.
    const Seat left = std::move(seat);
    place.reset();
    host_.OnStoodUp(*this, left);
}

void Table::Close() {
    // Setting the phase first makes a repeated call do nothing, even one that comes from
    // OnStoodUp.
    if (std::exchange(phase_, Phase::Closed) == Phase::Closed) return;
    Broadcast(TableClosedBody{id_});
    // These pointers lead into the seats that are emptied below.
    players_.clear();
    spectators_.clear();
    for (std::optional<Seat>& seat : seats_) {
        if (seat) StandUp(*seat);
    }
}

void Table::SetFlag(Seat& seat, JoinFlag flag, bool on) {
    // An unchanged flag sends no message.
    if (seat.Has(flag) == on) return;
    seat.flags.Set(flag, on);
    BroadcastFlags(seat);
}

void Table::AddChips(Seat& seat, int32_t chips) {
    seat.chips += chips;
    seat.rebuy = {};
    Broadcast(RebuyDoneBody{.tableId = id_, .accountId = seat.player->id, .chipsBought = chips});
    // In the other phases the chips arrive, but the player is not made ready here.
    if (phase_ == Phase::Idle || phase_ == Phase::Countdown) GetReady(seat);
}

void Table::SetAnte(int32_t ante) {
    if (std::exchange(setup_.ante, ante) != ante) Broadcast(AnteUpBody{id_, ante});
}

void Table::SetAddOnSeconds(int seconds) {
    add_on_end_ = Now() + seconds;
    for (Seat* seat : Seats()) {
        // A seat that is gone gets the flag too, but its player is sent no time.
        SetFlag(*seat, JoinFlag::AddOnOpen, seconds > 0);
        if (!seat->gone) server_.Send(*seat->player, AddOnTimeBody{id_, seconds});
    }
}

}  // namespace server

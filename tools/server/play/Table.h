#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/rules/SeatId.h"
#include "protocol/wire/Codec.h"
#include "protocol/wire/LobbyMessages.h"
#include "protocol/wire/TableMessages.h"
#include "tools/server/play/Seat.h"
#include "tools/server/play/TableHost.h"

namespace server {

class Server;

struct TableSetup {
    PlayerTableKind kind = PlayerTableKind::Standard;
    int32_t kindId = 0;  ///< The level, or the tournament.
    int32_t ante = 0;
    int32_t buyIn = 0;
    int pickSeconds = 30;
    bool permanent = false;  ///< Otherwise the table closes when its last real player or spectator has gone.
    std::string roomName;    ///< Makes it a friend room, which quick start and the VIP lists pass over.
    std::string passwordHash;
};

/// Up to three players, their spectators, and one hand after another.
/// Seating is in Table.cpp, the course of a hand in TableHand.cpp and what the clients see in TableViews.cpp.
class Table {
public:
    enum class Phase { Idle, Countdown, Playing, Result, Closed };

    Table(Server& server, int32_t id, TableSetup setup, TableHost& host);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Server& Owner() const { return server_; }
    TableHost& Host() const { return host_; }
    int32_t Id() const { return id_; }
    const TableSetup& Setup() const { return setup_; }
    Phase CurrentPhase() const { return phase_; }
    int32_t Round() const { return round_; }

    /// The taken seats, in order. A Seat lives until its player stands up.
    std::vector<Seat*> Seats();
    Seat* SeatOf(const Account& player);
    bool IsFull() { return Seats().size() == kSeatCount; }
    bool IsPlaying(const Seat& seat) const { return phase_ == Phase::Playing && seat.Has(JoinFlag::InHand); }
    const std::vector<Account*>& Spectators() const { return spectators_; }
    /// The real players whose clients show this table, seated or watching.
    std::vector<Account*> Audience();
    bool Shows(const Account& player);

    /// A table with a password admits only those whom Admit was called for.
    void Admit(const Account& player) { admitted_.insert(player.id); }
    bool Admits(const Account& player) const { return setup_.passwordHash.empty() || admitted_.contains(player.id); }

    /// Takes the first free seat, which must exist, and opens the table on the player's client.
    Seat& Sit(Account& player, int32_t chips);
    void Watch(Account& player);
    /// For a player or a spectator. In mid-hand the client leaves at once and the seat when the hand is over.
    void Leave(Account& player);
    /// Forgets a spectator whose client is closing the table by itself.
    void StopWatching(Account& player);
    /// Everybody stands up, also in mid-hand. The object lives to the end of the step.
    void Close();

    void SetFlag(Seat& seat, JoinFlag flag, bool on);
    void AddChips(Seat& seat, int32_t chips);
    void SetAnte(int32_t ante);
    /// Opens a tournament's add-on window at every seat; 0 closes it.
    void SetAddOnSeconds(int seconds);

    void Submit(Seat& seat, const Placement& placement);
    void Update();

    /// Opens the table on the client of a player who is at it, or who left it in mid-hand and comes back.
    void ShowTo(Account& player);
    /// Brings an open table up to date after a reconnect.
    void RefreshFor(Account& player);

    template <class Body>
    void Broadcast(const Body& body, const Account* except = nullptr) {
        BroadcastBytes(EncodeFrame(body), except);
    }

private:
    void StandUp(Seat& seat);
    void HoldDeal();

    std::vector<Seat*> ReadySeats();
    bool CanDeal();
    void StartCountdown();
    void StartHand();
    void GiveOutPiles();
    void UpdateTurns();
    void StartTurn(Seat& seat);
    void PlaceForPlayer(Seat& seat);
    void Place(Seat& seat, const Placement& placement);
    void ShowDown();
    void FinishHand();
    void GetReady(Seat& seat);

    void BroadcastBytes(const std::string& frame, const Account* except);
    void BroadcastFlags(const Seat& seat);
    void AnnounceJoin(const Seat& seat);
    void AnnounceRound();
    void AnnounceTurn(const Seat& seat);
    void RevealTo(const Account& viewer, const Seat& seat);
    void AnnounceResult();
    TableState StateFor(const Account& viewer);
    SeatState SeatStateFor(const Account* viewer, const Seat& seat) const;
    SpectatorPage SpectatorList() const;
    double Now() const;

    Server& server_;
    const int32_t id_;
    TableSetup setup_;
    TableHost& host_;
    const int64_t opened_at_;

    std::array<std::optional<Seat>, kSeatCount> seats_;
    std::vector<Account*> spectators_;
    std::set<int32_t> admitted_;
    /// By account. A player's rounds count on when he comes back, or his history would hold a number twice.
    std::map<int32_t, int32_t> rounds_seen_;

    Phase phase_ = Phase::Idle;
    double next_action_ = 0;  ///< When the phase, or the pause between two turns, ends.
    double add_on_end_ = 0;
    int32_t round_ = 0;
    int dealer_ = -1;
    std::vector<Seat*> players_;  ///< Of the running hand, in the order of their turns: the dealer is last.
};

}  // namespace server

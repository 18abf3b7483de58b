#pragma once

#include <optional>
#include <vector>

#include "config/records/ChampItem.h"
#include "protocol/wire/TournamentMessages.h"
#include "tools/server/play/Table.h"

namespace server {

/// One row of Champ.csv, played as one sitting after another. House players make up the field.
///
/// An all-day tournament starts a minute after a player has signed up. Any other starts at its hour; while it takes
/// late entries, the house begins a sitting whenever somebody looks in.
///
/// Entering and prizes are in Tournament.cpp, the clock and the tables in TournamentPlay.cpp, and what the clients
/// see in TournamentViews.cpp.
class Tournament final : public TableHost {
public:
    Tournament(Server& server, const CZnChampItm& champ);

    /// Whether it is being played, or is today's or tomorrow's.
    bool IsListed() const;
    ChampState State() const;
    SignUpState StateOf(const Account& player) const;
    int SignUpCount() const { return static_cast<int>(entries_.size()); }

    // Each answers the player.
    void SignUp(Account& player);
    void Withdraw(Account& player);
    void ShowTableTo(Account& player);
    /// Pays back a player whose sitting was lost when the server stopped.
    void RefundIfLost(Account& player);

    /// Begins the sitting that is supposed to be under way.
    void StartIfDue();
    void Update();

    CZnChmpInf Detail() const;
    ChampRankingBody Ranking() const;
    ChampTablesBody TableList() const;

    bool MayDeal(Table& table) override;
    RebuyOffer OfferRebuy(Table& table, Seat& seat) override;
    void BetweenHands(Table& table) override;
    void BuyChips(Table& table, Seat& seat, ChipPurchase purchase) override;
    void OnStoodUp(Table& table, const Seat& seat) override;

private:
    enum class Phase { Waiting, Playing, FinishingHands, Break };

    struct Entry {
        Account* player = nullptr;
        int place = 0;  ///< 0 until the player is out.
        bool moving = false;
    };

    // Entering and prizes.
    void Reset();
    int64_t ScheduledStart() const;
    bool IsAllDay() const;
    Entry* EntryOf(const Account& player);
    int Remaining() const;
    bool HasRealPlayer() const;
    [[nodiscard]] bool TakeFee(Account& player);
    void Refund(Account& player);
    void Award(Account& player, int place);
    void Announce();

    // The clock.
    void AwaitStart();
    void Start();
    void BeginLevel(int level);
    const CZnAnteUp& Step(int level) const;
    void BeginBreak();
    void EndBreak();
    bool SellsRebuys() const;
    bool IsDeserted() const;

    // The tables.
    std::vector<Table*> OwnTables() const;
    Table& OpenTable();
    void SeatLateEntry(Account& player);
    void Balance(Table& table);
    void Move(Table& from, Seat& seat, Table& to);
    void UpdateFlags(Table& table);
    int32_t ChipsOf(const Entry& entry) const;

    Server& server_;
    const CZnChampItm& champ_;

    std::vector<Entry> entries_;  ///< Those who are out come last, the latest of them first.
    Phase phase_ = Phase::Waiting;
    std::optional<int64_t> start_;  ///< In seconds since 1970; known once a player has signed up or play has begun.
    bool start_announced_ = false;
    int level_ = 1;
    double phase_end_ = 0;  ///< Of the level, or of the break.
};

/// Tells the player his sign-ups, and every listed tournament's count and state.
void SendTournamentList(Server& server, const Account& player);

}  // namespace server

/*
 * Runs the tables where coins buy chips. JoinCashTable checks a player, makes room by sending a
 * house player away if needed, and seats him through PayBuyIn. Between hands the host sells new
 * chips, removes those who are broke or absent, and seats the spectators who were promised a
 * place. Account::chipsAtTables follows the chips all the while: buying in and hand results change
 * it, and standing up turns the chips back into coins, so that a stopped server can still refund
 * them.
 */
#include "tools/server/play/CashGame.h"

#include <algorithm>
#include <limits>

#include "tools/server/Player.h"
#include "tools/server/World.h"

namespace server {
namespace {

constexpr int kMaxIdleHands = 3;

/// Turns coins into chips. The house never runs out.
bool PayBuyIn(Table& table, Account& player) {
    // A house player with 300 coins and a buy-in of 2000 is first given 2000, pays them and keeps
    // his 300.
    const int32_t cost = table.Setup().buyIn;
    if (player.IsHouse() && player.Coins() < cost) player.values[CZnVType::Coins] += cost;
    if (!Spend(table.Owner(), player, CZnVType::Coins, cost)) return false;
    player.chipsAtTables += cost;
    return true;
}

// Prefers a house player who is not in the current hand, since he can leave at once. One who is
// playing is returned if there is no other, and null if the house has no seat here.
Seat* HouseSeat(Table& table) {
    Seat* found = nullptr;
    for (Seat* seat : table.Seats()) {
        if (seat->player->IsHouse() && (!found || !table.IsPlaying(*seat))) found = seat;
    }
    return found;
}

class CashGame final : public TableHost {
public:
    /// House players do not play to an empty room.
    bool MayDeal(Table& table) override { return !table.Audience().empty(); }

    RebuyOffer OfferRebuy(Table& table, Seat& seat) override {
        // Players with AutoBuyIn get their chips in BetweenHands without being asked, and those
        // about to leave need none.
        if (seat.Has(JoinFlag::AutoBuyIn) || seat.Has(JoinFlag::LeaveAfterRound)) return {};
        return {table.Setup().buyIn, 1};
    }

    void BetweenHands(Table& table) override {
        for (Seat* seat : table.Seats()) {
            const bool buysAgain = seat->player->IsHouse() || seat->Has(JoinFlag::AutoBuyIn);
            // BuyChips can fail for lack of coins. The chips are then still 0, and the next line
            // removes the player.
            if (seat->chips == 0 && buysAgain) BuyChips(table, *seat, ChipPurchase::Rebuy);
            if (seat->chips == 0 || IsAbsent(table, *seat)) Dismiss(table, *seat->player);
        }
        // Taking the entry out makes the promise good for this one break. Ids are kept rather than
        // pointers, and one that no longer belongs to a spectator is simply not met below.
        const auto waiting = waiting_.extract(table.Id());
        // Loops over a copy, because leaving or sitting down changes the table's own list.
        for (Account* spectator : std::vector(table.Spectators())) {
            if (!table.Owner().LinkOf(*spectator)) {
                table.Leave(*spectator);
            } else if (waiting && waiting.mapped().contains(spectator->id)) {
                JoinCashTable(table, *spectator);
            }
        }
    }

    void BuyChips(Table& table, Seat& seat, ChipPurchase) override {
        if (seat.chips > 0) return;
        if (PayBuyIn(table, *seat.player)) {
            table.AddChips(seat, table.Setup().buyIn);
        } else {
            table.Owner().Notify(*seat.player, "NoCoins");
        }
    }

    void SitDown(Table& table, Account& player) override { JoinCashTable(table, player); }

    void OnStoodUp(Table& table, const Seat& seat) override {
        // Chips leave the books before SupplyIfBroke runs, as it adds coins and chipsAtTables and
        // would otherwise count them twice.
        seat.player->chipsAtTables -= seat.chips;
        AddValue(table.Owner(), *seat.player, CZnVType::Coins, seat.chips);
        SupplyIfBroke(table.Owner(), *seat.player);
    }

    void SeatAfterHand(Table& table, const Account& player) { waiting_[table.Id()].insert(player.id); }

private:
    /// The player may be in the hall, where a button offers to continue.
    static void Dismiss(Table& table, Account& player) {
        table.Leave(player);
        if (table.Owner().tables.SeatedAt(player).empty()) table.Owner().Notify(player, "NoTable");
    }

    static bool IsAbsent(Table& table, const Seat& seat) {
        // A connected player is absent after three idle hands, one without a link after the first.
        // A short loss of connection between two hands costs no seat.
        return seat.idleHands >= kMaxIdleHands || (seat.idleHands > 0 && !table.Owner().LinkOf(*seat.player));
    }

    /// The spectators who get a house player's seat, by table.
    std::map<int32_t, std::set<int32_t>> waiting_;
};

bool CheckMayEnter(Table& table, const Account& player) {
    if (table.Admits(player)) return table.Owner().tables.CheckRoomFor(player, &table);
    table.Owner().Notify(player, "WrongRoomPassword");
    return false;
}

void BookWinnings(Server& server, Table& table, Seat& seat) {
    // The event also comes from tables with other hosts, whose chips were not bought with coins
    // here. After a buy-in of 2000 and a win of 500 the books show 2500, which is what standing up
    // takes off again.
    if (&table.Host() == &server.State<CashGame>()) seat.player->chipsAtTables += seat.result.chipsWon;
}

const Topic kCashGame("cash game", [](Server& server) { server.handPlayed.Listen(BookWinnings); });

}  // namespace

TableSetup SetupOfLevel(const CZnBoardItm& level) {
    return {.kind = static_cast<PlayerTableKind>(level.treat),
            .kindId = level.pid,
            .ante = level.ante,
            .buyIn = level.minIn,
            .pickSeconds = level.time};
}

Table& OpenCashTable(Server& server, TableSetup setup) {
    return server.tables.Open(std::move(setup), server.State<CashGame>());
}

void SeatHousePlayers(Table& table, int count) {
    // The count goes down even when a buy-in fails, so the loop ends in any case.
    for (; count > 0 && !table.IsFull(); --count) {
        Account& player = PickHousePlayer(table.Owner(), &table);
        if (PayBuyIn(table, player)) table.Sit(player, table.Setup().buyIn);
    }
}

bool HasSeatFor(Table& table) {
    return !table.IsFull() || HouseSeat(table);
}

void JoinCashTable(Table& table, Account& player) {
    Server& server = table.Owner();
    if (!CheckMayEnter(table, player)) return;
    // Comes before the checks for room and coins, because someone who already sits here needs
    // neither.
    if (table.SeatOf(player)) return table.ShowTo(player);
    if (!HasSeatFor(table)) return server.Notify(player, "TableFull");
    if (player.Coins() < table.Setup().buyIn) return server.Notify(player, "NoCoins");

    if (table.IsFull()) {
        Seat& house = *HouseSeat(table);
        // A house player cannot be pulled out of a running hand or while its result is shown. The
        // newcomer watches until BetweenHands calls this function again for him.
        if (table.IsPlaying(house) || table.CurrentPhase() == Table::Phase::Result) {
            server.State<CashGame>().SeatAfterHand(table, player);
            table.Watch(player);
            return server.Notify(player, "SeatAfterHand");
        }
        table.Leave(*house.player);
    }
    if (PayBuyIn(table, player)) table.Sit(player, table.Setup().buyIn);
}

void WatchTable(Table& table, Account& player) {
    if (CheckMayEnter(table, player)) table.Watch(player);
}

void SupplyIfBroke(Server& server, Account& player) {
    constexpr int kSuppliesPerDay = 3;
    constexpr int kBuyInsPerSupply = 2;
    int64_t lowest = std::numeric_limits<int32_t>::max();
    for (const auto& [id, level] : server.data.boards) lowest = std::min<int64_t>(lowest, level.minIn);
    // Chips on tables count as wealth, so a player cannot get a supply by moving his coins to a
    // table. If the cheapest board takes 2000, one with 500 coins and 1000 chips is broke and
    // receives 4000.
    if (player.IsHouse() || player.Coins() + player.chipsAtTables >= lowest) return;

    int64_t& supplies = player.counts["today.supplies"];
    if (supplies >= kSuppliesPerDay) return server.Notify(player, "BrokeSupplyUsedUp");
    ++supplies;
    AddValue(server, player, CZnVType::Coins, kBuyInsPerSupply * lowest);
    server.Notify(player, "BrokeSupply", kBuyInsPerSupply * lowest);
}

}  // namespace server

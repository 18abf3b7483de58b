// The course of a sitting: its levels and breaks, the chips that it sells, and who sits where.

#include <algorithm>

#include "GavoUtil/FindIn.h"
#include "GavoUtil/text/Calendar.h"
#include "tools/server/Player.h"
#include "tools/server/tournament/Rules.h"
#include "tools/server/tournament/Tournament.h"

namespace server {
namespace {

/// A little under a minute, so that the tip does not cover the one about the sign-up.
constexpr int kStartTipSeconds = 55;
constexpr int kPickSeconds = 25;

bool IsIdle(const Table* table) {
    return table->CurrentPhase() == Table::Phase::Idle;
}

bool IsReal(const Seat* seat) {
    return !seat->player->IsHouse();
}

bool HasRealSeat(Table* table) {
    return std::ranges::any_of(table->Seats(), IsReal);
}

size_t PlayersAt(Table* table) {
    return table->Seats().size();
}

// The list must not be empty, as the result is dereferenced unchecked. Among equally full tables
// the first one wins.
Table& Emptiest(const std::vector<Table*>& tables) {
    return **std::ranges::min_element(tables, {}, PlayersAt);
}

}  // namespace

// The clock

void Tournament::Update() {
    if (phase_ == Phase::Waiting) return AwaitStart();

    for (Table* table : OwnTables()) {
        if (IsIdle(table)) Balance(*table);
    }
    // Fetched again, because Balance may have closed some of the tables.
    const std::vector<Table*> tables = OwnTables();
    const bool allIdle = std::ranges::all_of(tables, IsIdle);
    // The last one left goes out with place 1 when he stands up, as OnStoodUp counts him alone.
    // Waiting for idle tables lets the deciding hand finish first.
    if (Remaining() == 1 && allIdle) {
        for (Table* table : tables) table->Close();
    }
    if (Remaining() == 0 || IsDeserted()) {
        Reset();
        return Announce();
    }

    const bool due = server_.timers.Now() >= phase_end_;
    // Levels 1 and 2 run straight into the next one. After level 3 the phase becomes
    // FinishingHands, in which MayDeal refuses new hands; once every table is idle the break
    // begins, and level 4 follows it.
    if (phase_ == Phase::Playing && due && level_ % kLevelsBetweenBreaks != 0) {
        BeginLevel(level_ + 1);
    } else if (phase_ == Phase::Playing && due) {
        phase_ = Phase::FinishingHands;
    } else if (phase_ == Phase::FinishingHands && allIdle) {
        BeginBreak();
    } else if (phase_ == Phase::Break && due) {
        EndBreak();
    }
    for (Table* table : OwnTables()) UpdateFlags(*table);
}

/// The house does not play on for nobody, unless it is waiting for its first late entry.
bool Tournament::IsDeserted() const {
    if (HasRealPlayer()) return false;
    if (std::ranges::any_of(OwnTables(), [](Table* table) { return !table->Spectators().empty(); })) return false;
    // A real player among the entries, even one who is out, shows that a late entry has been and
    // gone. With the house alone, the sitting goes on while late entries are still taken and ends
    // after that.
    return State() != ChampState::LateRegistration ||
           std::ranges::any_of(entries_, [](const Entry& entry) { return !entry.player->IsHouse(); });
}

void Tournament::AwaitStart() {
    // There is no start before the first sign-up, so a field of house players waits here for good
    // unless StartIfDue begins the sitting.
    if (!start_) return;
    const int64_t left = *start_ - server_.timers.WallSeconds();
    if (left <= 0) return Start();
    // The exchange sets the flag while reading it, so the tip goes out once. It is not reached
    // while more than 55 seconds are left.
    if (left > kStartTipSeconds || std::exchange(start_announced_, true)) return;
    for (const Entry& entry : entries_) server_.Send(*entry.player, ChampStartsSoonBody{champ_.pid, 1});
}

void Tournament::StartIfDue() {
    // The state already speaks of late entries while the phase is still Waiting, so the hour has
    // come without anybody having signed up in time.
    if (phase_ == Phase::Waiting && State() == ChampState::LateRegistration) Start();
}

void Tournament::Start() {
    // Goes through a copy, because Refund removes entries from the list itself.
    for (const Entry& entry : std::vector(entries_)) {
        if (!server_.tables.CheckRoomFor(*entry.player, nullptr)) Refund(*entry.player);
    }
    start_ = server_.timers.WallSeconds();
    // Comes before the tables open, since OpenTable reads the ante of the current level.
    BeginLevel(1);

    // Rounded up, so that everyone has a seat: at 3 seats a table, 7 entries would need 3 tables.
    // The loop below deals the entries round them, giving 3, 2 and 2.
    std::vector<Table*> tables((entries_.size() + kSeatCount - 1) / kSeatCount);
    for (Table*& table : tables) table = &OpenTable();
    // The real players come first in the list. They sit down last, so that they find their tables laid.
    for (size_t i = entries_.size(); i-- > 0;) tables[i % tables.size()]->Sit(*entries_[i].player, champ_.jeton);
}

const CZnAnteUp& Tournament::Step(int level) const {
    static constexpr CZnAnteUp kWithoutSchedule{.interval = 2, .ante = 100};
    const std::vector<CZnAnteUp>* steps = FindIn(server_.data.anteUps, champ_.anteUp);
    if (!steps || steps->empty()) return kWithoutSchedule;
    // Levels count from 1, and a smaller one would break the index. Beyond the schedule its last
    // step stays in force: with 10 steps, level 12 uses the tenth.
    return (*steps)[std::min<size_t>(level, steps->size()) - 1];
}

void Tournament::BeginLevel(int level) {
    phase_ = Phase::Playing;
    level_ = level;
    // The interval is in minutes, so the 2 of the fallback step makes a level of 120 seconds.
    phase_end_ = server_.timers.Now() + Step(level).interval * kSecondsPerMinute;
    Announce();
}

void Tournament::BeginBreak() {
    phase_ = Phase::Break;
    phase_end_ = server_.timers.Now() + kBreakSeconds;
    Announce();
    // Add-ons are sold in one break, the one right after the last level with re-buys: with
    // rebuyTime 6 that is the second break.
    if (champ_.rebuy <= 0 || level_ != champ_.rebuyTime) return;
    for (Table* table : OwnTables()) table->SetAddOnSeconds(kBreakSeconds);
}

void Tournament::EndBreak() {
    for (Table* table : OwnTables()) table->SetAddOnSeconds(0);
    BeginLevel(level_ + 1);
}

/// A hand is played to its end at the ante at which it was dealt.
bool Tournament::MayDeal(Table& table) {
    // Refusing here is what brings the tables to rest before a break.
    if (phase_ != Phase::Playing) return false;
    table.SetAnte(Step(level_).ante);
    return true;
}

void Tournament::UpdateFlags(Table& table) {
    // While the client counts out a result, the re-buy button would give it away.
    if (table.CurrentPhase() == Table::Phase::Result) return;
    for (Seat* seat : table.Seats()) {
        // The limit is the same as in BuyChips, so the button does not offer what would be
        // refused. With a starting stack of 1000, a player holding 1000 may buy and one holding
        // 1001 may not.
        table.SetFlag(*seat, JoinFlag::CanRebuy, IsReal(seat) && SellsRebuys() && seat->chips <= champ_.jeton);
        table.SetFlag(*seat, JoinFlag::Resting, phase_ == Phase::Break);
        table.SetFlag(*seat, JoinFlag::WaitingForTables, phase_ == Phase::FinishingHands && IsIdle(&table));
        // A player alone at his table cannot be dealt a hand, and learns that he is waiting for
        // others while the tournament goes on.
        table.SetFlag(*seat, JoinFlag::MergingTables, PlayersAt(&table) == 1 && Remaining() > 1);
    }
}

// Buying chips

bool Tournament::SellsRebuys() const {
    // The last level with re-buys is included, and so are the hands being finished after it, as
    // the level number does not change before the break ends.
    return champ_.rebuy > 0 && level_ <= champ_.rebuyTime && phase_ != Phase::Break;
}

RebuyOffer Tournament::OfferRebuy(Table&, Seat& seat) {
    // With automatic buying BetweenHands makes the purchase without asking, and a player who wants
    // to leave is not asked either.
    if (!SellsRebuys() || seat.Has(JoinFlag::AutoBuyIn) || seat.Has(JoinFlag::LeaveAfterRound)) return {};
    seat.flags.Set(JoinFlag::CanRebuy);
    return {champ_.rebuy, 1};
}

void Tournament::BuyChips(Table& table, Seat& seat, ChipPurchase purchase) {
    const bool addOn = purchase == ChipPurchase::AddOn;
    // The colon takes in everything up to the closing bracket. An add-on needs just its open flag,
    // while a re-buy needs both the time of selling and a stack no larger than the starting one.
    if (addOn ? !seat.Has(JoinFlag::AddOnOpen) : !SellsRebuys() || seat.chips > champ_.jeton) return;
    // A double re-buy is for an empty stack; with chips left it becomes a single one. At a price
    // of 500 for 1000 chips, the double costs 1000 coins and brings 2000 chips.
    const int count = purchase == ChipPurchase::DoubleRebuy && seat.chips == 0 ? 2 : 1;
    if (!Spend(server_, *seat.player, CZnVType::Coins, int64_t{champ_.rebuy} * count)) {
        return server_.Notify(*seat.player, "NoCoins");
    }
    table.AddChips(seat, addOn ? champ_.AddOnChips() : champ_.jeton * count);
    // Closes the offer for this seat, so it gets one add-on.
    if (addOn) table.SetFlag(seat, JoinFlag::AddOnOpen, false);
}

// The tables

std::vector<Table*> Tournament::OwnTables() const {
    std::vector<Table*> tables = server_.tables.All();
    std::erase_if(tables, [this](const Table* table) { return &table->Host() != this; });
    return tables;
}

Table& Tournament::OpenTable() {
    return server_.tables.Open({.kind = PlayerTableKind::Tournament,
                                .kindId = champ_.pid,
                                .ante = Step(level_).ante,
                                .pickSeconds = kPickSeconds,
                                .permanent = true},
                               *this);
}

void Tournament::SeatLateEntry(Account& player) {
    // If even the emptiest table is full, all of them are, and a new one is opened. There has to
    // be at least one table already.
    Table& emptiest = Emptiest(OwnTables());
    (emptiest.IsFull() ? OpenTable() : emptiest).Sit(player, champ_.jeton);
}

void Tournament::ShowTableTo(Account& player) {
    for (Table* table : OwnTables()) {
        if (table->SeatOf(player)) return table->ShowTo(player);
    }
    server_.Notify(player, "TableGone");
}

void Tournament::BetweenHands(Table& table) {
    for (Seat* seat : table.Seats()) {
        // The automatic purchase comes first, and the chips are looked at again afterwards. A
        // player who could not pay is therefore out like the others.
        if (seat->chips == 0 && seat->Has(JoinFlag::AutoBuyIn)) BuyChips(table, *seat, ChipPurchase::SingleRebuy);
        if (seat->chips == 0) table.Leave(*seat->player);
    }
    // Waits until the broke players have left, because it decides by the number still seated.
    Balance(table);
}

/// For a table between hands. Where it can be helped, the house moves and real players stay where they are.
void Tournament::Balance(Table& table) {
    std::vector<Table*> others = OwnTables();
    std::erase(others, &table);
    if (others.empty()) return;
    size_t freeSeats = 0;
    for (Table* other : others) freeSeats += kSeatCount - PlayersAt(other);

    // Breaking up the table needs room for all of it elsewhere: 2 players need 2 free seats among
    // the others. A table with a real player goes only if every other table has one too, so that a
    // table of house players is dissolved before his.
    const std::vector<Seat*> seats = table.Seats();
    if (freeSeats >= seats.size() && (!HasRealSeat(&table) || std::ranges::all_of(others, HasRealSeat))) {
        // The emptiest table is looked for again at each move, so the players spread out instead
        // of filling one table.
        for (Seat* seat : seats) Move(table, *seat, Emptiest(others));
        table.Close();
    } else if (table.IsFull() && PlayersAt(&Emptiest(others)) == 1) {
        // False sorts before true, so a house player is moved if there is one, and otherwise the
        // first seat.
        Move(table, **std::ranges::min_element(seats, {}, IsReal), Emptiest(others));
    }
}

void Tournament::Move(Table& from, Seat& seat, Table& to) {
    Account& player = *seat.player;
    // Whatever the player takes along is copied first, since the old seat must not be read once he
    // has left it.
    const int32_t chips = seat.chips;
    const size_t fantasyCards = seat.fantasyCards;
    const bool addOnOpen = seat.Has(JoinFlag::AddOnOpen);
    // Leaving would otherwise reach OnStoodUp as going out, with a place and a prize. With the
    // mark, his entry stays as it is.
    EntryOf(player)->moving = true;
    from.Leave(player);
    EntryOf(player)->moving = false;
    Seat& taken = to.Sit(player, chips);
    taken.fantasyCards = fantasyCards;
    to.SetFlag(taken, JoinFlag::AddOnOpen, addOnOpen);
}

}  // namespace server

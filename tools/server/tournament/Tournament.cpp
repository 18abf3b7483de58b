/*
 * Takes players into a tournament and sees them out of it again, with their fees and prizes.
 * SignUp collects the fee and puts an entry at the front of entries_; the entry keeps place 0
 * until OnStoodUp gives it a place and Award pays for it. A mark in the account goes along with
 * the fee, so a payment whose entry has vanished can be found and returned. Reset clears the
 * sitting and fills the next field with house players. Code that changes entries_ must keep those
 * still in ahead of those who are out.
 */
#include "tools/server/tournament/Tournament.h"

#include <algorithm>

#include "GavoUtil/FindIn.h"
#include "GavoUtil/Lookup.h"
#include "GavoUtil/text/Calendar.h"
#include "tools/server/Player.h"
#include "tools/server/World.h"
#include "tools/server/topics/Tasks.h"

namespace server {
namespace {

constexpr int kSeatsKeptForPlayers = 2;
constexpr int kAllDayWaitSeconds = 60;
constexpr CZnVType kBracelets[] = {CZnVType::Bracelets1, CZnVType::Bracelets2, CZnVType::Bracelets3};
/// The table has to close first, or it would take the result card with it.
constexpr double kResultCardDelay = 1.5;

/// The count of an account that says that its fee is paid.
std::string PaidKey(const CZnChampItm& champ) {
    // TakeFee sets this count, and Refund and Award erase it. While it stands, the player has
    // neither his fee back nor a result.
    return "tournament." + std::to_string(champ.pid);
}

}  // namespace

Tournament::Tournament(Server& server, const CZnChampItm& champ) : server_(server), champ_(champ) {
    Reset();
}

void Tournament::Reset() {
    // Cleared before the tables close, so that a player standing up during the closing has no
    // entry and OnStoodUp gives him no place.
    entries_.clear();
    for (Table* table : OwnTables()) table->Close();
    phase_ = Phase::Waiting;
    start_.reset();
    start_announced_ = false;
    level_ = 1;

    std::vector<Account*> house = HousePlayers(server_);
    std::erase_if(house, [](const Account* player) { return !player->Has(CAcf::Online); });
    // With joinMax 9 the house fills 7 places. The field never goes below 2, so that there is a
    // game at all.
    const auto field = static_cast<size_t>(std::max(2, champ_.joinMax - kSeatsKeptForPlayers));
    for (size_t i = 0; i < std::min(field, house.size()); ++i) {
        // The pick starts at an offset taken from the id, so different tournaments tend to get
        // different faces: with 20 house players, id 5 and a field of 7, they are numbers 5 to 11.
        // With no house players the loop does not run, and nothing is divided by zero.
        entries_.push_back({house[(static_cast<size_t>(champ_.pid) + i) % house.size()]});
    }
}

int64_t Tournament::ScheduledStart() const {
    const std::tm today = LocalTime(server_.timers.WallSeconds());
    // GenTime works on a copy, as the row in the table is shared and must not change.
    CZnChampItm next = champ_;
    next.GenTime(today);
    // A weekly tournament whose weekday is over moves on by seven days: one for day 3, seen on day
    // 5, is next week's. On its own day it keeps its hour even when that has passed.
    const bool nextWeek = !champ_.IsDated() && champ_.week < today.tm_wday;
    return next.startTime + (nextWeek ? kDaysPerWeek * kSecondsPerDay : 0);
}

bool Tournament::IsAllDay() const {
    return champ_.delay * kSecondsPerMinute >= kSecondsPerDay;
}

bool Tournament::IsListed() const {
    const int64_t now = server_.timers.WallSeconds();
    const int64_t midnight = now - SecondOfDay(LocalTime(now));
    // A known start lists the tournament whatever the schedule says. Otherwise the window runs
    // from last midnight, local time, up to but not including the midnight after tomorrow.
    return start_ || (ScheduledStart() >= midnight && ScheduledStart() < midnight + 2 * kSecondsPerDay);
}

// The pointer leads into entries_, so it is good only until an entry is added or removed.
Tournament::Entry* Tournament::EntryOf(const Account& player) {
    return FindBy(entries_, &Entry::player, &player);
}

SignUpState Tournament::StateOf(const Account& player) const {
    const Entry* entry = FindBy(entries_, &Entry::player, &player);
    if (!entry) return SignUpState::None;
    if (entry->place > 0) return SignUpState::Out;
    return phase_ == Phase::Waiting ? SignUpState::SignedUp : SignUpState::Playing;
}

int Tournament::Remaining() const {
    return static_cast<int>(std::ranges::count(entries_, 0, &Entry::place));
}

// Real players who are already out do not count.
bool Tournament::HasRealPlayer() const {
    return std::ranges::any_of(entries_,
                               [](const Entry& entry) { return entry.place == 0 && !entry.player->IsHouse(); });
}

void Tournament::Announce() {
    for (const Account* player : server_.OnlinePlayers()) {
        server_.Send(*player, ChampDetailBody{Detail()});
        SendTournamentList(server_, *player);
    }
}

// Entering

void Tournament::SignUp(Account& player) {
    const auto refuse = [&](std::string_view notice, int64_t value = 0) {
        // The list has hidden its button, and waits for news to show it again.
        SendTournamentList(server_, player);
        server_.Notify(player, notice, value);
    };
    // Has to come first, since the state and the phase tested below depend on whether the sitting
    // has begun.
    StartIfDue();
    if (EntryOf(player)) return refuse("ChampAlreadySigned");
    if (State() != ChampState::Registering && State() != ChampState::LateRegistration) return refuse("ChampSignClosed");
    // The count includes the house and those who are already out, so a place does not become free
    // when somebody loses.
    if (SignUpCount() >= champ_.joinMax) return refuse("ChampFull");
    const bool late = phase_ != Phase::Waiting;
    if (late && !server_.tables.CheckRoomFor(player, nullptr)) return SendTournamentList(server_, player);
    // The fee is the last hurdle. No refusal can follow it, so nothing has to be paid back here.
    if (!TakeFee(player)) return refuse("ChampNoMoney", champ_.ticket > 0 ? 0 : static_cast<int64_t>(CZnVType::Coins));

    // New entries go to the front, which keeps them ahead of those who are out and puts real
    // players before the house. Start relies on that order.
    entries_.insert(entries_.begin(), {&player});
    if (!start_) {
        // Set by the first sign-up alone; later ones do not postpone it. An all-day tournament
        // starts 60 seconds from now unless its scheduled start is later still, and for the others
        // the 0 leaves the schedule as it is.
        start_ = std::max(ScheduledStart(), IsAllDay() ? server_.timers.WallSeconds() + kAllDayWaitSeconds : 0);
    }
    Announce();
    server_.Notify(player, "ChampSigned", champ_.pid);
    // The entry must exist before the player sits, because the code for the tables looks it up.
    if (late) SeatLateEntry(player);
}

void Tournament::Withdraw(Account& player) {
    if (StateOf(player) != SignUpState::SignedUp) {
        SendTournamentList(server_, player);
        return server_.Notify(player, "ChampCannotWithdraw");
    }
    Refund(player);
    // Once the last real player has gone, the start is forgotten and a new field is drawn. The
    // next sign-up sets the time afresh.
    if (!HasRealPlayer()) Reset();
    Announce();
    server_.Notify(player, "ChampWithdrawn", champ_.pid);
}

bool Tournament::TakeFee(Account& player) {
    const bool paid = champ_.ticket > 0 ? TakeItem(server_, player, champ_.ticket, 1)
                                        : Spend(server_, player, CZnVType::Coins, champ_.cost);
    if (paid) player.counts[PaidKey(champ_)] = 1;
    return paid;
}

// Works without an entry too, which RefundIfLost needs. It must return just what TakeFee takes:
// one ticket if the tournament has one, otherwise the cost in coins.
void Tournament::Refund(Account& player) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.player == &player; });
    player.counts.erase(PaidKey(champ_));
    if (champ_.ticket > 0) {
        GiveItem(server_, player, champ_.ticket, 1);
    } else {
        AddValue(server_, player, CZnVType::Coins, champ_.cost);
    }
}

void Tournament::RefundIfLost(Account& player) {
    if (!player.counts.contains(PaidKey(champ_)) || EntryOf(player)) return;
    Refund(player);
    server_.Notify(player, "ChampCancelled", champ_.pid);
}

// Leaving

/// A player who stands up is out, whether he is broke, has walked away or is the last one left.
void Tournament::OnStoodUp(Table&, const Seat& seat) {
    const Entry* entry = EntryOf(*seat.player);
    // Move makes a player leave one table for another, and marks him so that this does not count
    // as going out.
    if (!entry || entry->moving) return;
    // Counted while he still has place 0, so it includes him: with 5 left he comes fifth, and the
    // last one comes first.
    const int place = Remaining();
    entries_.erase(entries_.begin() + (entry - entries_.data()));
    // The 4 who are left fill the indices 0 to 3, so the fifth goes to index 4, ahead of those who
    // went out earlier. The old entry pointer is no longer valid here.
    entries_.insert(entries_.begin() + (place - 1), {seat.player, place});
    if (!seat.player->IsHouse()) Award(*seat.player, place);
    Announce();
}

void Tournament::Award(Account& player, int place) {
    // From now on the fee counts as used, and RefundIfLost will not return it.
    player.counts.erase(PaidKey(champ_));
    CZnChmpEnd result{.champId = champ_.pid, .place = place};
    const std::vector<CZnShareProg>* shares = FindIn(server_.data.shares, champ_.poolMode);
    // Shares are listed by place from 1. Whoever comes after the last share wins nothing, but
    // still gets his result card and the step for the task.
    if (shares && place <= std::ssize(*shares)) {
        const CZnShareProg& share = (*shares)[place - 1];
        result.coinsWon = share.CoinsOf(champ_.bonus);
        result.itemIds = share.items;
        result.itemCounts = share.counts;
        AddValue(server_, player, CZnVType::Coins, result.coinsWon);
        // Rings count from 1, so ring 2 gives Bracelets2. A number outside the list gives none.
        if (share.ring >= 1 && share.ring <= std::ssize(kBracelets))
            AddValue(server_, player, kBracelets[share.ring - 1], 1);
        for (size_t i = 0; i < share.items.size(); ++i) {
            if (share.counts[i] > 0) GiveItem(server_, player, share.items[i], share.counts[i]);
        }
    }
    AdvanceTasks(server_, player, TaskKind::CupRank, place);
    // The result is copied into the callback, but the server and the account are held by reference
    // and have to outlive the delay.
    server_.timers.After(kResultCardDelay, [&server = server_, &player, result] {
        // Looked up when the delay is over, as the player may still sit, or have sat down, at
        // another table.
        if (server.tables.SeatedAt(player).empty()) server.Notify(player, "NoTable");
        server.Send(player, ChampOverBody{result});
    });
}

}  // namespace server

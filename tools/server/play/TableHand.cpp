// The course of a hand. Players take turns, street by street, from the dealer's left. A player in Fantasy Land gets
// all cards at the start, takes no turns, and shows the hand only at the end.

#include <algorithm>
#include <utility>

#include "tools/server/Server.h"
#include "tools/server/play/Showdown.h"
#include "tools/server/play/Strategy.h"
#include "tools/server/play/Table.h"

namespace server {
namespace {

constexpr int kCountdownSeconds = 3;
constexpr int kFantasyTimeFactor = 3;
constexpr double kRebuySeconds = 15;

// These leave room for the client's animations.
constexpr double kTurnPause = 0.7;
constexpr double kDealSeconds = 1.2;
constexpr double kResultSeconds = 10;
constexpr double kFantasyGlowSeconds = 2.7;

// A count or cost of zero means no offer. GetReady resets the offer, so one left open does not
// hold up the next result.
bool HasRebuyOffer(const Seat* seat) {
    return seat->rebuy.cost > 0 && seat->rebuy.count > 0;
}

}  // namespace

// Idle, Countdown and Result wait for next_action_, while Playing is stepped on every call because
// each turn keeps its own clock. Result may wait kRebuySeconds longer while a seat has an offer:
// 10 + 15 = 25 seconds after the showdown if nobody answers.
void Table::Update() {
    const bool due = Now() >= next_action_;
    switch (phase_) {
        case Phase::Idle:
            if (due && CanDeal()) StartCountdown();
            break;
        case Phase::Countdown:
            if (due) StartHand();
            break;
        case Phase::Playing: UpdateTurns(); break;
        case Phase::Result:
            if (due && (std::ranges::none_of(Seats(), HasRebuyOffer) || Now() >= next_action_ + kRebuySeconds)) {
                FinishHand();
            }
            break;
        case Phase::Closed: break;
    }
}

std::vector<Seat*> Table::ReadySeats() {
    std::vector<Seat*> ready = Seats();
    std::erase_if(ready, [](const Seat* seat) { return seat->chips <= 0; });
    return ready;
}

bool Table::CanDeal() {
    // The host is asked last, once two seats are known to have chips.
    return ReadySeats().size() >= 2 && host_.MayDeal(*this) && phase_ != Phase::Closed;
}

void Table::StartCountdown() {
    phase_ = Phase::Countdown;
    next_action_ = Now() + kCountdownSeconds;
    Broadcast(WillDealBody{id_, kCountdownSeconds});
}

void Table::StartHand() {
    // Falling back to Idle first lets the table start a new countdown later if chips, seats or the
    // host's consent were lost during this one.
    phase_ = Phase::Idle;
    if (!CanDeal()) return;
    phase_ = Phase::Playing;
    next_action_ = Now() + kTurnPause;
    ++round_;

    // The last seat deals the first hand, so that whoever opened the table begins.
    players_ = ReadySeats();
    // The piles are given out before the rotation, so a stacked deal does not depend on who deals,
    // and before the flags below, which read IsFantasy from the new hands.
    GiveOutPiles();
    // The next seat after the old dealer goes to the back of the order, where the dealer acts
    // last. With seats 0, 2 and 5 and dealer 5, no index is higher, so seat 0 deals and the order
    // becomes 2, 5, 0.
    if (dealer_ >= 0) {
        auto dealer = std::ranges::find_if(players_, [&](const Seat* seat) { return seat->index > dealer_; });
        if (dealer == players_.end()) dealer = players_.begin();
        std::rotate(players_.begin(), dealer + 1, players_.end());
    }
    dealer_ = players_.back()->index;

    // This counts for everyone seated, even those without chips who sit this hand out.
    for (Seat* seat : Seats()) ++rounds_seen_[seat->player->id];
    for (Seat* seat : players_) {
        seat->flags.Clear(JoinFlag::Ready);
        seat->flags.Clear(JoinFlag::OutOfHand);
        seat->flags.Set(JoinFlag::InHand);
        seat->flags.Set(JoinFlag::Dealer, seat->index == dealer_);
        seat->flags.Set(JoinFlag::Fantasy, seat->hand.IsFantasy());
        seat->flags.Set(JoinFlag::FaceUp, !seat->hand.IsFantasy());
        BroadcastFlags(*seat);
    }
    AnnounceRound();
}

void Table::GiveOutPiles() {
    std::vector<Seat*> realFirst = players_;
    // Stacked piles are matched by position, so real players must come first to get the first
    // ones. The stable sort keeps seat order within each group.
    std::ranges::stable_sort(realFirst, {}, [](const Seat* seat) { return seat->player->IsHouse(); });

    std::vector<Cards> stacked;
    auto& stackedDeals = server_.controls.stackedDeals;
    // A stacked deal stays in the queue until a hand has a real player.
    if (!stackedDeals.empty() && !realFirst.front()->player->IsHouse()) {
        stacked = std::move(stackedDeals.front());
        stackedDeals.pop_front();
    }
    std::vector<Cards> piles = DealPiles(realFirst.size(), stacked, server_.random);
    for (size_t i = 0; i < realFirst.size(); ++i) {
        Seat& seat = *realFirst[i];
        // Taking fantasyCards with exchange spends the award, so it counts for one hand.
        seat.hand = Hand(std::move(piles[i]), std::exchange(seat.fantasyCards, 0));
        // The stack may hold fewer piles than there are players, hence the check of i before
        // stacked[i].
        seat.playsInOrder = seat.player->IsHouse() && i < stacked.size() && !stacked[i].empty();
    }
}

// Open turns are served first, and new ones start once next_action_ has passed. Place moves
// next_action_ forward, so a placement made in this step also delays the next turn.
void Table::UpdateTurns() {
    for (Seat* seat : players_) {
        if (!seat->Has(JoinFlag::Dealt)) continue;
        // AutoPlay outlives the turn: later turns are then played after the short delay of
        // autoPlayAt, until the player submits a placement himself.
        if (Now() >= seat->turnStart + kDealSeconds + seat->turnSeconds) SetFlag(*seat, JoinFlag::AutoPlay, true);
        const bool automatic = seat->player->IsHouse() || seat->Has(JoinFlag::AutoPlay);
        if (automatic && Now() >= seat->autoPlayAt) PlaceForPlayer(*seat);
    }
    if (Now() < next_action_) return;

    Seat* next = nullptr;
    for (Seat* seat : players_) {
        if (seat->hand.IsFantasy()) {
            // Street 0 marks a pile not yet dealt. On the first pass nobody holds a turn, so the
            // loop reaches every Fantasy player before the first ordinary turn starts.
            if (seat->hand.Street() == 0) StartTurn(*seat);
        } else if (seat->Has(JoinFlag::Dealt)) {
            return;
        } else if (!seat->hand.IsComplete() && (!next || seat->hand.Street() < next->hand.Street())) {
            next = seat;
        }
    }
    if (next) {
        StartTurn(*next);
    } else if (std::ranges::all_of(players_, [](const Seat* seat) { return seat->hand.IsComplete(); })) {
        ShowDown();
    }
}

void Table::StartTurn(Seat& seat) {
    seat.hand.DealNextStreet();
    // An old draft must not be tried against the new cards in PlaceForPlayer.
    seat.draft.clear();
    seat.flags.Set(JoinFlag::Dealt);
    seat.turnSeconds = setup_.pickSeconds * (seat.hand.IsFantasy() ? kFantasyTimeFactor : 1);
    seat.turnStart = Now();
    // House players and those on AutoPlay act 1.4 to 2.2 seconds after the deal.
    seat.autoPlayAt = Now() + kDealSeconds + 0.1 * server_.random.Between(2, 10);
    AnnounceTurn(seat);
}

void Table::Submit(Seat& seat, const Placement& placement) {
    // The client may send the same placement twice.
    if (!seat.Has(JoinFlag::Dealt)) return;
    // A refused placement leaves the turn open and its clock running, so the player can try again.
    if (const PlacementError error = seat.hand.Check(placement); error != PlacementError::None) {
        CNtfArg refusal = server_.data.Notification("PlacementError");
        refusal.subId = id_;
        refusal.value = static_cast<int64_t>(error);
        server_.Send(*seat.player, NotificationBody{refusal});
        return;
    }
    seat.flags.Clear(JoinFlag::AutoPlay);
    Place(seat, placement);
}

void Table::PlaceForPlayer(Seat& seat) {
    // What the player had laid out so far is used if it makes a legal placement; otherwise the
    // server chooses.
    if (seat.hand.Check(seat.draft) == PlacementError::None) {
        Place(seat, seat.draft);
    } else {
        Place(seat, seat.playsInOrder ? PlaceInOrder(seat.hand) : ChoosePlacement(seat.hand, server_.random));
    }
}

void Table::Place(Seat& seat, const Placement& placement) {
    seat.hand.Place(placement);
    seat.flags.Clear(JoinFlag::Dealt);
    seat.flags.Set(JoinFlag::Picked, seat.hand.IsFantasy());
    for (Account* viewer : Audience()) {
        if (viewer == seat.player || seat.Has(JoinFlag::FaceUp)) {
            RevealTo(*viewer, seat);
        } else {
            server_.Send(*viewer, FantasyPickedBody{id_, seat.player->id, 1});
        }
    }
    BroadcastFlags(seat);
    next_action_ = Now() + kTurnPause;
}

void Table::ShowDown() {
    for (Seat* seat : players_) {
        if (seat->Has(JoinFlag::FaceUp)) continue;
        seat->flags.Set(JoinFlag::FaceUp);
        seat->flags.Clear(JoinFlag::Picked);
        for (Account* viewer : Audience()) {
            if (viewer != seat->player) RevealTo(*viewer, *seat);
        }
    }

    // SettleHands gets the dealer first: the order 2, 5, 0 becomes 0, 2, 5.
    std::vector<Seat*> players = std::exchange(players_, {});
    std::rotate(players.begin(), players.end() - 1, players.end());
    SettleHands(players, setup_.ante);
    phase_ = Phase::Result;
    next_action_ = Now() + kResultSeconds;

    for (Seat* seat : players) {
        seat->flags.Set(JoinFlag::ResultKnown);
        seat->flags.Set(JoinFlag::LeaveFreely);
        // From here on the flag speaks of the next hand.
        seat->flags.Set(JoinFlag::Fantasy, seat->fantasyCards > 0);
        // The time is set afresh rather than added to, so several Fantasy awards still make 12.7
        // seconds.
        if (seat->fantasyCards > 0) next_action_ = Now() + kResultSeconds + kFantasyGlowSeconds;
        seat->idleHands = seat->Has(JoinFlag::AutoPlay) ? seat->idleHands + 1 : 0;
        // Offers must be in place before AnnounceResult, which sends them.
        if (seat->chips == 0 && !seat->gone && !seat->player->IsHouse()) seat->rebuy = host_.OfferRebuy(*this, *seat);
    }
    AnnounceResult();
    for (Seat* seat : players) server_.handPlayed.Raise(server_, *this, *seat);
}

void Table::FinishHand() {
    phase_ = Phase::Idle;
    next_action_ = Now();
    for (std::optional<Seat>& seat : seats_) {
        if (!seat) continue;
        if (seat->gone || seat->Has(JoinFlag::LeaveAfterRound)) {
            Leave(*seat->player);
        } else {
            GetReady(*seat);
        }
    }
    host_.BetweenHands(*this);
}

// The Fantasy flag and fantasyCards are left alone because they already belong to the next hand,
// and AutoPlay carries over too.
void Table::GetReady(Seat& seat) {
    seat.hand = {};
    seat.result = {};
    seat.rebuy = {};
    for (JoinFlag flag : {JoinFlag::InHand, JoinFlag::Fouled, JoinFlag::Dealer, JoinFlag::ResultKnown, JoinFlag::FaceUp,
                          JoinFlag::LeaveFreely}) {
        seat.flags.Clear(flag);
    }
    seat.flags.Set(JoinFlag::Ready, seat.chips > 0);
    seat.flags.Set(JoinFlag::OutOfHand, seat.chips <= 0);
    BroadcastFlags(seat);
}

}  // namespace server

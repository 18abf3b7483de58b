// What each client is told of a table. Only its owner sees held cards; discards and a Fantasy Land hand stay hidden
// until the showdown.

#include <algorithm>
#include <cmath>

#include "tools/server/Server.h"
#include "tools/server/play/Table.h"

namespace server {
namespace {

// The rows go one after another into a single run, and empty slots are copied as well, so a card's
// position in it tells its row and slot.
void CopyRows(const Rows& rows, RowCodes& codes, PlacedCards& placed) {
    auto next = placed.begin();
    for (size_t i = 0; i < kRowCount; ++i) {
        codes[i] = {static_cast<uint8_t>(rows[i].poker), static_cast<uint8_t>(rows[i].royalty)};
        for (const CZnPickH& slot : rows[i].slots) {
            const CZnCrdDT card = CZnCrdDT::From(slot.GetCard());
            *next++ = {card.suit, card.rank, slot.isNew, slot.IsValid()};
        }
    }
}

/// The client draws the backs of another player's Fantasy Land hand only for exactly fourteen cards.
size_t HeldCountFor(const Account* viewer, const Seat& seat) {
    const size_t count = seat.hand.Held().size();
    // A Fantasy hand of 16 counts as 14 for others, while an ordinary hand of 3 stays 3. A null
    // viewer counts as another player.
    return viewer == seat.player ? count : std::min(count, kFewestFantasyCards);
}

RoundScores ScoresOf(const Seat& seat) {
    const SeatRecord& record = seat.record;
    // These values are matched by position, so their order must follow the fields of RoundScores.
    return {seat.result.scoopScore,
            seat.result.rowScores,
            seat.result.royaltyScores,
            {record.fantasies, record.repeatedFantasies, record.bestRoyalty, 0, 0, record.losses, record.draws}};
}

/// The fields that the three records of a player have in common.
template <class Record>
Record Describe(const Seat& seat) {
    // The caller fills in what differs between the record types.
    Record record;
    record.accountId = seat.player->id;
    record.chips = seat.chips;
    record.flags = seat.flags;
    record.score = seat.result.points;
    record.historyValue1 = seat.record.points;
    record.historyValue2 = seat.record.wins;
    return record;
}

int32_t WholeSecondsUntil(double time, double now) {
    // Part of a second counts as a whole one, so 0.2 seconds left gives 1, and a time already past
    // gives 0.
    return std::max(0, static_cast<int32_t>(std::ceil(time - now)));
}

}  // namespace

// The frame is already encoded, so the same bytes go to everyone. Accounts without a link are
// passed over, and a null except leaves nobody out.
void Table::BroadcastBytes(const std::string& frame, const Account* except) {
    for (const Account* viewer : Audience()) {
        Link* link = server_.LinkOf(*viewer);
        if (link && viewer != except) link->SendBytes(frame);
    }
}

void Table::BroadcastFlags(const Seat& seat) {
    Broadcast(JoinFlagsBody{id_, seat.player->id, seat.flags});
}

void Table::AnnounceJoin(const Seat& seat) {
    auto join = Describe<CZnJoinDT>(seat);
    join.tableId = id_;
    join.ante = setup_.ante;
    join.iconId = seat.player->HeadIcon();
    join.roundId = round_;
    // A null viewer gives the public view of the seat, which lets one record serve the whole
    // audience.
    join.seat = SeatStateFor(nullptr, seat);
    for (const Account* viewer : Audience()) {
        if (viewer == seat.player) continue;
        // This number depends on the viewer, so it is taken from the state that he himself would
        // get.
        join.dealNumber = StateFor(*viewer).table.dealNumber;
        server_.Send(*viewer, NewJoinBody{join});
    }
}

// StartHand must have put the dealer at the back of players_ before this is called. Spectators
// keep the default seat values, as they have no seat to count rounds for.
void Table::AnnounceRound() {
    for (const Account* viewer : Audience()) {
        NewRoundBody round{.tableId = id_, .dealerId = players_.back()->player->id, .roundId = round_};
        if (const Seat* own = SeatOf(*viewer)) {
            round.seatRound = rounds_seen_[viewer->id];
            round.roundValue = static_cast<int32_t>(own->since);
        }
        server_.Send(*viewer, round);
    }
}

void Table::AnnounceTurn(const Seat& seat) {
    for (const Account* viewer : Audience()) {
        PickTimeBody turn{id_, seat.player->id, seat.turnSeconds, seat.turnSeconds, seat.flags, seat.hand.Street()};
        // Others get the right number of blank entries and no card values. The owner's list has
        // room for the full hand, which is then copied in.
        turn.cards.resize(HeldCountFor(viewer, seat));
        if (viewer == seat.player) CopyCards(seat.hand.Held(), turn.cards);
        server_.Send(*viewer, turn);
    }
}

void Table::RevealTo(const Account& viewer, const Seat& seat) {
    PickedBody reveal{{.tableId = id_, .accountId = seat.player->id}};
    CopyRows(seat.hand.PlacedRows(), reveal.rowCodes, reveal.placed);
    const Cards& discards = seat.hand.Discards();
    // The first street may leave no discards, and back() needs at least one. Since discards are
    // added street by street, the last is the current one; a Fantasy hand has no such single card
    // to show.
    if (&viewer == seat.player && !discards.empty()) {
        CopyCards(discards, reveal.discards);
        // The street's discard stays in the hand, from where it flies to the pile.
        if (!seat.hand.IsFantasy()) reveal.newHand.front() = CZnCrdDT::From(discards.back());
    }
    server_.Send(viewer, reveal);
}

void Table::AnnounceResult() {
    RoundOverBody over{.tableId = id_, .pickSecondsTotal = setup_.pickSeconds, .roundId = round_};
    auto line = over.results.begin();
    // Seats() is used because ShowDown has already emptied players_; it also covers those who sat
    // the hand out.
    for (const Seat* seat : Seats()) {
        *line = Describe<RoundResult>(*seat);
        line->seatRound = rounds_seen_[seat->player->id];
        line->scores = ScoresOf(*seat);
        CopyCards(seat->hand.Discards(), line->discards);
        ++line;
    }
    for (const Account* viewer : Audience()) {
        const Seat* own = SeatOf(*viewer);
        // One body is reused for all viewers, so both fields are written each time, with zeros for
        // spectators. Otherwise a viewer would receive the offer of the one before.
        over.rebuyCost = own ? own->rebuy.cost : 0;
        over.rebuyCount = own ? own->rebuy.count : 0;
        server_.Send(*viewer, over);
    }
}

TableState Table::StateFor(const Account& viewer) {
    TableState state{{.tableId = id_,
                      .ante = setup_.ante,
                      .kindId = setup_.kindId,
                      .startTime = static_cast<int32_t>(opened_at_),
                      .roundId = round_,
                      .addOnSeconds = WholeSecondsUntil(add_on_end_, Now())}};
    for (const Seat* seat : Seats()) {
        auto join = Describe<CZnJnDT>(*seat);
        join.iconId = seat->player->HeadIcon();
        join.seatRound = rounds_seen_[seat->player->id];
        join.dealNumber = seat->hand.Street();
        join.seat = SeatStateFor(&viewer, *seat);
        state.joins.push_back(join);
        // Without a hand of his own, the viewer gets the highest street at the table. With streets
        // 3, 3 and 2, a spectator gets 3 and the player on street 2 gets 2.
        state.table.dealNumber = std::max(state.table.dealNumber, join.dealNumber);
    }
    // The client keeps an unsent placement only when this number is that of its own street.
    if (const Seat* own = SeatOf(viewer); own && own->Has(JoinFlag::InHand))
        state.table.dealNumber = own->hand.Street();
    return state;
}

// Visibility has three steps: held cards go to the owner alone, placed rows also to others once
// the hand is FaceUp, and discards also to others once ResultKnown is set. A null viewer owns no
// seat and so gets the public part.
SeatState Table::SeatStateFor(const Account* viewer, const Seat& seat) const {
    const bool own = viewer == seat.player;
    SeatState state{.roundValue = static_cast<int32_t>(seat.since),
                    .scores = ScoresOf(seat),
                    .serverSeat = static_cast<uint8_t>(seat.index),
                    .handCount = static_cast<int32_t>(HeldCountFor(viewer, seat)),
                    .pickSecondsTotal = setup_.pickSeconds,
                    .nickname = seat.player->nickname};
    if (seat.Has(JoinFlag::Dealt)) {
        state.pickSecondsTotal = seat.turnSeconds;
        // UpdateTurns allows kDealSeconds beyond turnSeconds, so a turn of 20 seconds is still
        // open after 20.5. The client is told 1 rather than 0 as long as the turn can be played.
        state.pickSecondsLeft = std::max(1, WholeSecondsUntil(seat.turnStart + seat.turnSeconds, Now()));
    }
    if (own || seat.Has(JoinFlag::FaceUp)) CopyRows(seat.hand.PlacedRows(), state.rowCodes, state.placed);
    if (own || seat.Has(JoinFlag::ResultKnown)) CopyCards(seat.hand.Discards(), state.discards);
    if (own) CopyCards(seat.hand.Held(), state.hand);
    return state;
}

SpectatorPage Table::SpectatorList() const {
    SpectatorPage page{.tableId = id_};
    for (const Account* spectator : spectators_) {
        page.spectators.push_back({.accountId = spectator->id, .nickname = spectator->nickname});
    }
    return page;
}

}  // namespace server

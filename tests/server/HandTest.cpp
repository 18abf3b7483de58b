// Hands as the clients see them.

#include <set>

#include "tests/server/TableTest.h"

namespace {

using server::Cards;
using HandTest = TableTest;
using testing::ElementsAre;

// Drops entries with suit 0, which stand for empty slots and hidden cards alike. An empty result
// therefore means that the client could see nothing, but the slot positions are lost.
template <class WireCards>
Cards ValidCards(const WireCards& wire) {
    Cards cards;
    for (const auto& card : wire) {
        if (card.suit != 0) cards.push_back({CCrdGrp{card.suit}, card.rank});
    }
    return cards;
}

/// Reads one client's messages and holds them to the rules.
class Auditor {
public:
    explicit Auditor(int32_t self) : self_(self) {}

    // Frames must be read in the order they came: turns and reveals fill the maps that the result
    // is checked against, and a new round clears the cards.
    void Read(const server::Frame& frame) {
        if (frame.id == MessageId::NewRound) {
            const int32_t round = frame.As<NewRoundBody>()->roundId;
            // Counts from 1 without gaps, so the client must be at the table before its first
            // round.
            EXPECT_EQ(round, ++round_);
            cards_.clear();
            fantasy_shown_ = false;
        } else if (const auto turn = frame.As<PickTimeBody>()) {
            EXPECT_FALSE(fantasy_shown_) << "a Fantasy Land hand was shown while cards were still to be placed";
            // The turn lists an entry for each card to whoever sees it, but only the player whose
            // turn it is may read the suits: all of them for oneself, none for others.
            EXPECT_EQ(ValidCards(turn->cards).size(), turn->accountId == self_ ? turn->cards.size() : 0);
            fantasy_[turn->accountId] = turn->flags.Has(JoinFlag::Fantasy);
            fantasies += turn->flags.Has(JoinFlag::Fantasy);
            timeOuts += turn->flags.Has(JoinFlag::AutoPlay);
        } else if (const auto reveal = frame.As<PickedBody>()) {
            // Replaces the earlier entry instead of adding to it, as a reveal carries everything
            // placed so far.
            cards_[reveal->accountId] = ValidCards(reveal->placed);
            // The checks below concern other players' secrets; one's own discards and new cards
            // may be shown.
            if (reveal->accountId == self_) return;
            EXPECT_TRUE(ValidCards(reveal->discards).empty() && ValidCards(reveal->newHand).empty());
            // Stays set until the next round, so that any later turn in this round trips the check
            // above.
            fantasy_shown_ |= fantasy_[reveal->accountId];
        } else if (const auto refresh = frame.As<RefreshTableBody>()) {
            for (const CZnJnDT& join : refresh->joins) CheckHidden(join);
        } else if (const auto over = frame.As<RoundOverBody>()) {
            CheckResult(*over);
        }
    }

    // Counts of what was met, by which the test proves that the checks had something to look at.
    int fantasies = 0;
    int timeOuts = 0;
    int results = 0;

private:
    void CheckHidden(const CZnJnDT& join) const {
        if (join.accountId == self_ || join.flags.Has(JoinFlag::ResultKnown)) return;
        EXPECT_TRUE(ValidCards(join.seat.hand).empty() && ValidCards(join.seat.discards).empty());
        // In Fantasy Land even the placed cards stay hidden until the result is known, while in
        // ordinary play they are open to the table.
        EXPECT_TRUE(!join.flags.Has(JoinFlag::Fantasy) || ValidCards(join.seat.placed).empty());
    }

    void CheckResult(const RoundOverBody& over) {
        ++results;
        std::set<std::pair<CCrdGrp, CCrdNum>> seen;
        int points = 0;
        for (const RoundResult& result : over.results) {
            Cards cards = cards_[result.accountId];
            // Three cards on top and five in each other row. An entry without a player would fail
            // here, so the auditor suits only hands that fill every entry.
            EXPECT_EQ(cards.size(), 13u);
            for (const CZnCard& card : ValidCards(result.discards)) cards.push_back(card);
            // emplace reports false for a card already in the set, which spans all players of the
            // round and their discards.
            for (const CZnCard& card : cards) EXPECT_TRUE(seen.emplace(card.suit, card.rank).second) << "dealt twice";
            points += result.score;
        }
        // What one player wins the others lose, so the scores cancel out.
        EXPECT_EQ(points, 0);
    }

    int32_t self_;
    int32_t round_ = 0;
    std::map<int32_t, Cards> cards_;
    std::map<int32_t, bool> fantasy_;
    bool fantasy_shown_ = false;
};

TEST_F(HandTest, SeededHandsDealNoCardTwiceHideWhatIsHiddenAndConserveChips) {
    constexpr int kHands = 30;
    const std::map<std::string, WireClient*> clients{
        {"Ann", &Join("Ann")}, {"Bob", &Join("Bob")}, {"Eve", &Enter("Eve")}};
    server::Table& table = TableOf("Ann");
    ASSERT_EQ(&TableOf("Bob"), &table);
    // Eve only watches, so her own id matches no seat and her auditor expects all hidden cards to
    // stay hidden. She has to be there before the first round.
    Operate(*clients.at("Eve"), 0, PlayOp::WatchTable, table.Id());
    for (const char* name : {"Ann", "Bob"}) Operate(*clients.at(name), table.Id(), PlayOp::ToggleAutoBuyIn);

    // A buy-in raises a seat's chips and its player's chipsAtTables alike: 100 more on both sides
    // leaves the difference as it was. Only chips lost or made from nothing change the sum.
    const auto chipsLessBuyIns = [&] {
        int64_t sum = 0;
        for (const server::Seat* seat : table.Seats()) sum += seat->chips - seat->player->chipsAtTables;
        return sum;
    };
    const auto staked = [&] {
        int64_t sum = 0;
        for (const server::Seat* seat : table.Seats()) sum += seat->chips;
        return sum;
    };
    const int64_t stakedElsewhere = chipsLessBuyIns();
    server::Random random(5);
    for (int hand = 0; hand < kHands; ++hand) {
        // Hands 3, 10, 17 and 24 get 14, 15, 16 and 14 cards, the four that the count of fantasies
        // relies on. It is set before the deal, which reads it.
        if (hand % 7 == 3) SeatOf("Ann").fantasyCards = 14 + hand % 3;
        AwaitPhase(table, Phase::Playing);
        // Taken once play has begun, so that buy-ins between hands do not count. Within a hand
        // chips only move from seat to seat.
        const int64_t before = staked();
        RunUntil([&] {
            for (const char* name : {"Ann", "Bob"}) {
                // Ann sleeps through hands 3, 8, 13 and so on, Bob through 1, 6, 11, which forces
                // the time-outs the auditors look for.
                const bool dozes = hand % 5 == (name[0] == 'A' ? 3 : 1);
                if (dozes || !SeatOf(name).Has(JoinFlag::Dealt)) continue;
                clients.at(name)->Send(PickBody{PickOf(table.Id(), ChoosePlacement(SeatOf(name).hand, random))});
            }
            for (const auto& [name, client] : clients) {
                // Asks for the whole table at random moments, since a refresh could give away what
                // the ordinary messages hide.
                if (random.Between(0, 20) == 0) client->Send(RequestDataBody{DataSet::WakeUp});
            }
            return table.CurrentPhase() == Phase::Result;
        });
        EXPECT_EQ(staked(), before);
        EXPECT_EQ(chipsLessBuyIns(), stakedElsewhere);
        for (const auto& [name, client] : clients) client->Inbox();
    }

    for (const auto& [name, client] : clients) {
        SCOPED_TRACE(name);
        Auditor auditor(Player(name).id);
        for (const server::Frame& frame : client->Inbox()) auditor.Read(frame);
        EXPECT_EQ(auditor.results, kHands);
        EXPECT_GE(auditor.fantasies, 4);
        EXPECT_GT(auditor.timeOuts, 0);
    }
}

TEST_F(HandTest, AStackedHandIsScoredAndLeadsToFantasyLand) {
    server_->options.housePlayers = 1;
    server_->controls.StackDeck({kStrong, kFoul});
    WireClient& ann = Join("Ann");
    PlayHand(ann, "Ann");

    std::vector<PickedBody> reveals = ann.Received<PickedBody>();
    // Ann and the house player each reveal five times, so index 8 belongs to the fifth and last
    // street.
    const PickedBody& last = reveals.at(8);
    EXPECT_EQ(ValidCards(last.placed), server::ParseCards("Kh Kd 3c  9h 9d 9c 4h 4d  As Ks Qs Js Ts"));
    EXPECT_EQ(ValidCards(last.newHand), server::ParseCards("2s"));
    EXPECT_EQ(last.rowCodes[1].madeHand, int(CCrdPoker::FullHouse));

    const auto [winner, loser, empty] = ann.Received<RoundOverBody>().at(0).results;
    // Three rows won, 45 of royalties (8 + 12 + 25) and 3 for the kill make 51, and at ten chips a
    // point that is 510.
    EXPECT_EQ(winner.score, 51);
    EXPECT_EQ(winner.chips, kBuyIn + 510);
    EXPECT_THAT(winner.scores.base, ElementsAre(1, 1, 1));
    EXPECT_THAT(winner.scores.royalty, ElementsAre(8, 12, 25));
    EXPECT_EQ(winner.scores.kill, 3);
    EXPECT_TRUE(loser.flags.Has(JoinFlag::Fouled));
    EXPECT_EQ(loser.chips, kBuyIn - 510);
    EXPECT_EQ(ann.Value(CZnVType::BestHandScore), 45);

    AwaitTurn("Ann");
    const auto turns = ann.Received<PickTimeBody>();
    // The first hand took turns 0 to 9. The next two are Ann's and the house player's, whose cards
    // are hidden and add 0, so the sum is Ann's 15 in either order.
    EXPECT_EQ(ValidCards(turns.at(10).cards).size() + ValidCards(turns.at(11).cards).size(), 15u);
}

TEST_F(HandTest, AnIllegalPlacementIsRefusedAndARepeatedOneIgnored) {
    WireClient& ann = Join("Ann");
    const int32_t table = TableOf("Ann").Id();
    AwaitTurn("Ann");
    const PickBody first{PickOf(table, PlaceInOrder(SeatOf("Ann").hand))};
    Ask(ann, first);
    // The repeat arrives when its cards are already down. It must not bring an error notice, or
    // LastNotice would no longer be ServerOK.
    Ask(ann, first);
    EXPECT_EQ(LastNotice(ann), "ServerOK");
    AwaitTurn("Ann");

    // Each triple names a card in the hand, a slot and a row, with cards and slots counted from 0
    // and rows from 1 at the top. This street deals three cards, of which two are placed.
    const std::vector<CZnPickArg> illegal{
        {table, {{{0, 0, 1}}}},                        // too few
        {table, {{{0, 0, 1}, {1, 1, 1}, {2, 2, 1}}}},  // too many
        {table, {{{0, 0, 1}, {0, 1, 1}}}},             // one card twice
        {table, {{{0, 0, 1}, {-1, 1, 1}}}},            // no such card
        {table, {{{0, 0, 1}, {1, 0, 1}}}},             // one slot twice
        {table, {{{0, 0, 1}, {1, 3, 1}}}},             // beyond the top row
        {table, {{{0, 0, 1}, {1, 0, 3}}}},             // a taken slot
        {table, {{{0, 0, 1}, {1, 0, 4}}}},             // no such row
    };
    for (const CZnPickArg& pick : illegal) {
        ann.Inbox().clear();
        Ask(ann, PickBody{pick});
        ASSERT_EQ(ann.Inbox().size(), 1u);
        EXPECT_EQ(ann.Received<NotificationBody>().at(0).id, 141);
        EXPECT_EQ(ann.Received<NotificationBody>().at(0).subId, table);
    }
    // The refusals must leave the turn open: a legal placement still goes through and makes seven
    // cards out of five. Slots need not be filled in order.
    Ask(ann, PickBody{{table, {{{2, 2, 1}, {1, 4, 2}}}}});
    EXPECT_EQ(ValidCards(ann.Received<PickedBody>().at(0).placed).size(), 7u);
    EXPECT_FALSE(ann.Received<JoinFlagsBody>().at(0).flags.Has(JoinFlag::Dealt));
}

TEST_F(HandTest, ATimeOutTakesTheProvisionalPlacementAndStartsAutoPlay) {
    server_->controls.StackDeck({kStrong});
    WireClient& ann = Join("Ann");
    const int32_t table = TableOf("Ann").Id();
    AwaitTurn("Ann");
    // The numbers send card 4 to the first top slot and card 0 to the second middle one, so the
    // reveal below begins with Qs and ends with As.
    Ask(ann, ProvisionalPickBody{{table, {{{4, 0, 1}, {3, 1, 1}, {2, 2, 1}, {1, 0, 2}, {0, 1, 2}}}}});
    const int seconds = TableOf("Ann").Setup().pickSeconds;
    // One second short of the limit nothing may happen yet; the three that follow carry the clock
    // past it.
    Run(seconds - 1);
    EXPECT_TRUE(ann.Received<PickedBody>().empty());
    Run(3);
    EXPECT_EQ(ValidCards(ann.Received<PickedBody>().at(0).placed), server::ParseCards("Qs Js Ts Ks As"));
    EXPECT_TRUE(SeatOf("Ann").Has(JoinFlag::AutoPlay));

    // Otherwise the server would play the next turn too, and no time would be left to measure.
    Operate(ann, table, PlayOp::CancelAutoPlay);
    AwaitTurn("Ann");
    Run(10);
    Ask(ann, RequestDataBody{DataSet::WakeUp});
    const RefreshTableBody refresh = ann.Received<RefreshTableBody>().at(0);
    EXPECT_EQ(refresh.table.dealNumber, 2);
    EXPECT_EQ(ValidCards(refresh.joins.at(0).seat.hand), server::ParseCards("9h 9d 2c"));
    EXPECT_EQ(refresh.joins.at(0).seat.pickSecondsLeft, seconds - 10);
}

TEST_F(HandTest, ASeedRepeats) {
    const auto play = [&](uint32_t seed) {
        Restart(seed);
        WireClient& ann = Join("Ann");
        PlayHand(ann, "Ann");
        return ValidCards(ann.Received<PickedBody>().back().placed);
    };
    // Two runs of seed 3 must agree. Seed 4 must differ, or the seed might have no effect at all.
    const Cards first = play(3);
    EXPECT_EQ(play(3), first);
    EXPECT_NE(play(4), first);
}

TEST(StrategyTest, HousePlayersSeldomFoulAndNeverInFantasyLand) {
    server::Random random(1);
    const auto foulsIn = [&](int hands, size_t fantasyCards) {
        int fouls = 0;
        for (int i = 0; i < hands; ++i) {
            // No fantasy cards means an ordinary hand, dealt street by street until all rows are
            // full. Each choice is checked before it is placed, so an illegal one shows up at its
            // source.
            server::Hand hand(DealPiles(1, {}, random).front(), fantasyCards);
            while (!hand.IsComplete()) {
                hand.DealNextStreet();
                const server::Placement placement = ChoosePlacement(hand, random);
                EXPECT_EQ(hand.Check(placement), server::PlacementError::None);
                hand.Place(placement);
            }
            fouls += IsFoul(hand.PlacedRows());
        }
        return fouls;
    };
    const int fouls = foulsIn(100, 0);
    RecordProperty("fouls", fouls);
    EXPECT_LT(fouls, 25);
    // Neither count can be negative, so a sum of 0 means no foul with 14 cards and none with 16.
    EXPECT_EQ(foulsIn(10, 14) + foulsIn(10, 16), 0);
}

}  // namespace

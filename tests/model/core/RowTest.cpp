/*
 * Tests how rows of cards are recognised, compared, rewarded and judged together as a hand. Two
 * tests walk through all possible rows and compare the totals with the known counts; the others
 * use tables of examples or random deals. Rows come in two forms here: ScoredRow groups the cards
 * by their made hand, while AsSent keeps them in the order placed and only carries the made hand
 * along. Much of the code checks that both forms lead to the same result.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "tests/support/Cards.h"

namespace {

using enum CCrdPoker;

/// Calls `visit` with every choice of `size` cards.
template <class Visit>
void ForEachHand(size_t size, const Visit& visit) {
    // The cards are picked with rising deck positions, so each combination comes up once and not
    // in its other orders: 2,598,960 hands of five, or 22,100 of three. The visitor sees one
    // vector that is overwritten again and again, and must copy what it wants to keep.
    const std::vector<CZnCard> deck = FullDeck();
    std::vector<CZnCard> hand(size);
    // A lambda cannot name itself, so it gets itself as its first argument in order to recurse.
    const auto choose = [&](const auto& self, size_t place, size_t from) -> void {
        if (place == size) return visit(hand);
        for (size_t i = from; i < deck.size(); ++i) {
            hand[place] = deck[i];
            self(self, place + 1, i + 1);
        }
    };
    choose(choose, 0, 0);
}

TEST(Row, EveryFiveCardHandGivesTheKnownCountsAndClasses) {
    std::array<int, 11> counts{};
    // The key has the made hand, at most 10, above five ranks of four bits each, so it stays below
    // 11 << 20.
    std::vector<bool> seen(11 << 20);
    std::vector<CZnPickCrd> distinct;
    CZnPickCrd row = CZnPickCrd::LaidOut(RowId::Bottom);
    ForEachHand(kFullRowSize, [&](const std::vector<CZnCard>& hand) {
        // One row serves all the hands, and makePokerScore keeps a made hand that is already
        // known. Without this reset the first result would stick to all later hands.
        row.poker = None;
        for (size_t i = 0; i < kFullRowSize; ++i) row.slots[i].SetCard(hand[i]);
        row.makePokerScore();
        ++counts[static_cast<size_t>(row.poker)];
        // IsBig reads only the made hand and the ranks in order, so one row stands for all that share them.
        size_t key = static_cast<size_t>(row.poker);
        // A royal flush, value 1, with ranks 14, 13, 12, 11 and 10 gives 0x1EDCBA.
        for (const CZnPickH& slot : row.slots) key = key * 16 + slot.rank;
        if (!seen[key]) distinct.push_back(row);
        seen[key] = true;
    });
    // The index is the value of the made hand, from none and the royal flush up to the high card.
    // The numbers add up to 2,598,960, so no hand is left without a result.
    EXPECT_EQ(counts, (std::array{0, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540}));

    const auto beats = [](const CZnPickCrd& a, const CZnPickCrd& b) { return a.IsBig(b) == RowResult::Win; };
    // The set treats two rows as equal when neither beats the other, so its size is the number of
    // different strengths. A comparison that is not a consistent order would spoil that number.
    EXPECT_EQ((std::set<CZnPickCrd, decltype(beats)>(distinct.begin(), distinct.end()).size()), 7462U);
}

TEST(Row, EveryTopRowGivesTheKnownCounts) {
    std::map<CCrdPoker, int> counts;
    ForEachHand(kTopRowSize, [&](const std::vector<CZnCard>& hand) { ++counts[ScoredRow(RowId::Top, hand).poker]; });
    // A top row knows no straights or flushes; three such cards count as a high card. The three
    // numbers add up to 22,100.
    EXPECT_EQ(counts, (std::map<CCrdPoker, int>{{ThreeKind, 52}, {OnePair, 3744}, {HighCard, 18304}}));
}

TEST(Row, FiveCardHandsRankAndEarnTheirRoyalties) {
    // The examples go from strong to weak, so their order is part of the test. Neighbours often
    // differ in one detail: fours with a 2 beat threes with an ace, since the four equal cards
    // count before the side card, and the straight from ace to five is the lowest because its ace
    // counts as one.
    const struct {
        const char* cards;
        CCrdPoker poker;
        int middle, bottom;
    } strongestFirst[] = {
        {"Ts Js Qs Ks As", RoyalFlush, 50, 25},    {"9h Th Jh Qh Kh", StraightFlush, 30, 15},
        {"2h 3h 4h 5h 6h", StraightFlush, 30, 15}, {"2h 3h 4h 5h Ah", StraightFlush, 30, 15},
        {"2s 4s 4h 4c 4d", FourKind, 20, 10},      {"As 3s 3h 3c 3d", FourKind, 20, 10},
        {"6s 2h 6h 2c 6d", FullHouse, 12, 6},      {"Ks 5s Kh 5h 5c", FullHouse, 12, 6},
        {"Ac 9c 7c 4c 3c", Flush, 8, 4},           {"Ad 9d 7d 4d 2d", Flush, 8, 4},
        {"As Kh Qs Js Ts", Straight, 4, 2},        {"2s 3h 4s 5s 6s", Straight, 4, 2},
        {"As 2h 3s 4s 5s", Straight, 4, 2},        {"3s 8s 8h 8c 2d", ThreeKind, 2, 0},
        {"As 7s 7h 7c Kd", ThreeKind, 2, 0},       {"Qs Js Jh Qh 7c", TwoPairs, 0, 0},
        {"Qs Ts Th Qh Ac", TwoPairs, 0, 0},        {"9s 8s 4h 8h 3c", OnePair, 0, 0},
        {"9s 8s 4h 8h 2c", OnePair, 0, 0},         {"Qs Ks Ah 2h 3c", HighCard, 0, 0},
        {"As 2s 3h 4h 6c", HighCard, 0, 0},
    };
    std::vector<CZnPickCrd> stronger;
    for (const auto& hand : strongestFirst) {
        SCOPED_TRACE(hand.cards);
        const CZnPickCrd row = ScoredRow(RowId::Middle, Cards(hand.cards));
        EXPECT_EQ(row.poker, hand.poker);
        EXPECT_EQ(row.royalty, hand.middle);
        // The same cards earn half as much at the bottom as in the middle, except that three of a
        // kind drops from 2 to nothing.
        EXPECT_EQ(ScoredRow(RowId::Bottom, Cards(hand.cards)).royalty, hand.bottom);
        EXPECT_EQ(row.IsBig(row), RowResult::Tie);
        // Comparing with all the earlier rows, not just the last, covers every pair in the list.
        for (const CZnPickCrd& other : stronger) EXPECT_EQ(row.IsBig(other), RowResult::Loss);
        stronger.push_back(row);
    }
}

TEST(Row, AnIncompleteRowHasNoHandAndAKnownHandIsKept) {
    CZnPickCrd row = ScoredRow(RowId::Middle, Cards("As Ah Ac"));
    EXPECT_EQ(row.poker, None);
    EXPECT_EQ(row.GetScoreTxt() + row.GetPokerName(), "");

    // Three aces with a 2 and a 3 are three of a kind, but the hand set here wins over the cards.
    // Its royalty is still worked out: 12 for a full house in the middle.
    row.SetPoker(FullHouse);
    row.slots[3].SetCard(Cards("2s")[0]);
    row.slots[4].SetCard(Cards("3s")[0]);
    row.makePokerScore();
    EXPECT_EQ(row.GetScoreTxt(), "+12");
    EXPECT_EQ(row.GetPokerName(), "ImgTxt/Made_hand_08.png");
}

/// A row as the server sends it: the made hand and royalty that it earns, and the cards in the order placed.
CZnPickCrd AsSent(RowId id, std::span<const CZnCard> placed) {
    // The judged copy only supplies the made hand and the royalty; the row returned is laid out
    // afresh, as ScoredRow would have regrouped the cards.
    const CZnPickCrd judged = ScoredRow(id, placed);
    CZnPickCrd row = CZnPickCrd::LaidOut(id, placed);
    row.SetPoker(judged.poker);
    row.royalty = judged.royalty;
    return row;
}

TEST(Row, RowsInThePlacedOrderCompareAsTheirGroupedCards) {
    std::mt19937 random(7);
    std::vector<CZnCard> deck = FullDeck();
    for (int deal = 0; deal < 20000; ++deal) {
        std::ranges::shuffle(deck, random);
        // Places 0 to 2, 3 to 7 and 8 to 12 of one shuffled deck, so the rows do not share a card.
        const auto top = std::span(deck).first(kTopRowSize);
        const auto middle = std::span(deck).subspan(kTopRowSize, kFullRowSize);
        const auto bottom = std::span(deck).subspan(kTopRowSize + kFullRowSize, kFullRowSize);
        const Rows grouped{ScoredRow(RowId::Top, top), ScoredRow(RowId::Middle, middle),
                           ScoredRow(RowId::Bottom, bottom)};
        const Rows placed{AsSent(RowId::Top, top), AsSent(RowId::Middle, middle), AsSent(RowId::Bottom, bottom)};
        // Comparing placed rows slot by slot would go wrong: in 5 Q 3 Q 2 the pair of queens
        // decides, not the 5 in front.
        ASSERT_EQ(placed[0].IsBig(placed[1]), grouped[0].IsBig(grouped[1]));
        ASSERT_EQ(placed[1].IsBig(placed[2]), grouped[1].IsBig(grouped[2]));
        ASSERT_EQ(placed[0].IsUpQQ(), grouped[0].IsUpQQ());
        ASSERT_EQ(JudgeHand(placed, false), JudgeHand(grouped, false));
    }
}

TEST(Hand, RowsInThePlacedOrderAreJudgedAndScoredAsGrouped) {
    using enum HandVerdict;
    // The rows are chosen so that reading the cards as placed misleads. In the fourth, a king
    // leads the middle and a 2 the bottom, yet fives full lose to sixes full and the hand is
    // valid. In the fifth, the ace in front of the middle row counts low, so its straight loses to
    // the one up to six.
    const struct {
        const char *top, *middle, *bottom;
        HandVerdict verdict;
        int topRoyalty;
    } cases[] = {
        {"Ks 6h 6c", "5s Qh 3c Qd 2s", "9s 9h 9c 4d 4h", Valid, 1},
        {"Qs 5h Qc", "5s 8h 8c 5d 2s", "9s 9h 9c 4d 4h", EntersFantasy, 7},
        {"Ah 2s Ac", "5s 8h 8c 5d 2h", "9s 9h 9c 4d 4h", EntersFantasy, 9},
        {"2s 3h 9c", "Ks 5s Kh 5h 5c", "2h 6h 2c 6c 6d", Valid, 0},
        {"2s 3h 9c", "As 2h 3s 4s 5d", "2d 3h 4h 5c 6d", Valid, 0},
        {"9s 3h 9c", "Ks 5s Kh 5h 5c", "2h 6h 2c 6c 6d", Valid, 4},
    };
    for (const auto& hand : cases) {
        SCOPED_TRACE(std::string(hand.top) + " / " + hand.middle + " / " + hand.bottom);
        Rows rows{AsSent(RowId::Top, Cards(hand.top)), AsSent(RowId::Middle, Cards(hand.middle)),
                  AsSent(RowId::Bottom, Cards(hand.bottom))};
        EXPECT_EQ(JudgeHand(rows, false), hand.verdict);
        // The made hand is known from the server, so this works out the royalty alone and must
        // leave the slots as they are. A pair on top earns its rank less 5 from sixes up: 1 for
        // sixes, 4 for nines, 7 for queens.
        rows[0].makePokerScore();
        EXPECT_EQ(rows[0].royalty, hand.topRoyalty);
        EXPECT_EQ(rows[0].slots, CZnPickCrd::LaidOut(RowId::Top, Cards(hand.top)).slots) << "the order shown";
    }
}

TEST(Hand, RoyaltiesFoulsAndFantasyLand) {
    using enum HandVerdict;
    // A row may not beat the one below it. Queens with an ace on top foul over queens with a king,
    // while aces with a 4 pass over aces with 4, 3 and 2, being equal as far as the top row goes.
    // Staying in fantasy asks for more than entering: queens on top are enough to enter, but the
    // cases that stay have three of a kind on top or at least four of a kind at the bottom.
    const struct {
        const char *top, *middle, *bottom;
        int royalty;
        HandVerdict normally, inFantasy;
    } cases[] = {
        {"5s 5h As", "7s 7h 2c 3c 9d", "8s 8h 2d 3d 9c", 0, Valid, Valid},
        {"6s 6h Ks", "7s 7h 2c 3c 9d", "8s 8h 2d 3d 9c", 1, Valid, Valid},
        {"Js Jh As", "5s 5h 5c Ks Kh", "6s 6h 6c 2s 2h", 6 + 12 + 6, Valid, Valid},
        {"Qs Qh Ks", "Qc Qd As 3s 2s", "6s 6h 6c 2d 2h", 7 + 6, EntersFantasy, Valid},
        {"Qs Qh As", "Qc Qd Ks 9s 8s", "6s 6h 6c 2d 2h", 7 + 6, Foul, Foul},
        {"As Ah 4s", "Ac Ad 4h 3s 2s", "6s 6h 6c 6d 2h", 9 + 10, EntersFantasy, StaysInFantasy},
        {"2s 2h 2c", "3s 3h 3c 9s 8s", "4s 4h 4c 9h 8h", 10 + 2, EntersFantasy, StaysInFantasy},
        {"As Ah Ac", "Ks Kh Kc 9s 8s", "2d 3d 4d 5d 6d", 22 + 2 + 15, Foul, Foul},
        {"2s 3h 9c", "4s 4h 4c 4d 8s", "Ts Js Qs Ks As", 20 + 25, Valid, StaysInFantasy},
        {"2s 3h 9c", "2h 3s 4c 5d 6s", "As 2c 3c 4h 5s", 4 + 2, Foul, Foul},
        {"2s 3h 9c", "As 2c 3c 4h 5s", "Ah 2d 3d 4d 5h", 4 + 2, Valid, Valid},
        {"As Ah Ac", "Ks Kh Kc 9s", "2d 3d 4d 5d 6d", 22 + 15, Incomplete, Incomplete},
    };
    for (const auto& hand : cases) {
        SCOPED_TRACE(std::string(hand.top) + " / " + hand.middle + " / " + hand.bottom);
        const Rows rows = ScoredRows(hand.top, hand.middle, hand.bottom);
        // The sum is taken before any judgement, so a foul hand still shows its royalties, and a
        // hand with a row too short shows those of its full rows.
        EXPECT_EQ(RoyaltyTotal(rows), hand.royalty);
        EXPECT_EQ(JudgeHand(rows, false), hand.normally);
        EXPECT_EQ(JudgeHand(rows, true), hand.inFantasy);
    }
}

}  // namespace

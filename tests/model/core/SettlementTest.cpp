/*
 * Checks how a finished round turns into points and chips. Player builds a result record from
 * three rows, compare_jeton gives the points between two records, and GavofinishJeton turns these
 * into an amount and moves it. The fixed hands cover the single rules, and random deals check that
 * nothing is won that nobody lost. The last test covers the order of the records and how they are
 * grouped for comparing.
 */
#include "model/rules/Settlement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/support/Cards.h"

namespace {

CZunOverJn Player(const Rows& rows, int64_t chips = 1000) {
    CZunOverJn player{.ante = 10, .chips = chips};
    // The foul is worked out from the rows themselves, so a test cannot pass a flag that
    // contradicts them.
    player.SetHand(rows, IsFoul(rows));
    return player;
}

const Rows kWeak = ScoredRows("2s 3h 5c", "7s 7h 2c 3c 9d", "4s 5s 6h 7c 8d");    // Royalty 2.
const Rows kStrong = ScoredRows("2h 3s 9c", "8s 8h 2d 3d 9h", "Ks Kh Kc Qs Qh");  // Royalty 6.
// Made to tie: its top equals that of kStrong, and its middle equals that of kWeak in all ranks.
const Rows kMixed = ScoredRows("2h 3s 9c", "7c 7d 2d 3d 9h", "Ks Kh 4c 5d Qh");
// Three aces on top beat the sevens below them, which makes the hand foul.
const Rows kFoul = ScoredRows("As Ah Ac", "7s 7h 2c 3c 9d", "4s 5s 6h 7c 8d");

TEST(Settlement, PointsCountRowsScoopAndRoyalties) {
    // Three rows won, 3 more for winning them all, and royalties of 6 against 2.
    EXPECT_EQ(Player(kStrong).compare_jeton(Player(kWeak)), 3 + 3 + 4);
    // The tied top row counts for neither side and rules out the extra for all three.
    EXPECT_EQ(Player(kStrong).compare_jeton(Player(kMixed)), 2 + 6);
    EXPECT_EQ(Player(kMixed).compare_jeton(Player(kWeak)), 1 - 1 - 2);
    // A foul loses all three rows and the extra, pays the other's royalty of 2 and gets nothing
    // for its own aces.
    EXPECT_EQ(Player(kFoul).compare_jeton(Player(kWeak)), -6 - 2);
    EXPECT_EQ(Player(kFoul).compare_jeton(Player(kFoul)), 0);
}

TEST(Settlement, TheLoserPaysAtMostWhatHeHolds) {
    // Ten points at an ante of 10 make 100, cut to the 30 or 70 that the loser has. A winner may
    // start from 0, but a loser without chips or a negative stack settles nothing.
    const struct {
        Rows first, second;
        int64_t firstChips, secondChips, amount;
        bool settled;
    } cases[] = {
        {kWeak, kStrong, 500, 500, -100, true}, {kWeak, kStrong, 30, 500, -30, true}, {kStrong, kWeak, 0, 70, 70, true},
        {kWeak, kStrong, 500, 0, 0, false},     {kStrong, kWeak, -1, 500, 0, false},
    };
    for (const auto& c : cases) {
        CZunOverJn first = Player(c.first, c.firstChips);
        CZunOverJn second = Player(c.second, c.secondChips);
        // A value that no case expects, so the 0 of the unsettled cases must really have been
        // written.
        int64_t amount = 99;
        EXPECT_EQ(GavofinishJeton(amount, &first, &second), c.settled);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(first.chips, c.firstChips + c.amount);
    }
}

TEST(Settlement, RandomDealsAreAntisymmetricAndConserveChips) {
    std::mt19937 random(7);
    std::vector<CZnCard> deck = FullDeck();
    int transfers = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        std::ranges::shuffle(deck, random);
        std::vector<CZunOverJn> players;
        int64_t total = 0;
        for (size_t seat = 0; seat < kSeatCount; ++seat) {
            const auto cards = std::span(deck).subspan(seat * kPlacedCardCount);
            // ScoredRow gets all the cards from its row's start onwards and takes just as many as
            // the row holds. Stacks of 0 to 149 are small enough for the loser's limit to matter
            // often.
            players.push_back(Player({ScoredRow(RowId::Top, cards), ScoredRow(RowId::Middle, cards.subspan(3)),
                                      ScoredRow(RowId::Bottom, cards.subspan(8))},
                                     random() % 150));
            total += players.back().chips;
        }
        for (size_t seat = 0; seat < kSeatCount; ++seat) {
            CZunOverJn& first = players[seat];
            // The pairs are 0-1, 1-2 and 2-0. Each settlement starts from the chips the one before
            // it left, so the order affects the amounts but must not change the total.
            CZunOverJn& second = players[(seat + 1) % kSeatCount];
            ASSERT_EQ(first.compare_jeton(second), -second.compare_jeton(first));
            int64_t amount;
            GavofinishJeton(amount, &first, &second);
            transfers += amount != 0;
            ASSERT_GE(std::min(first.chips, second.chips), 0);
        }
        ASSERT_EQ(players[0].chips + players[1].chips + players[2].chips, total);
    }
    // Keeps the test from passing on deals where no chips move.
    EXPECT_GT(transfers, 1000);
}

TEST(Settlement, TheDealerComesFirstAndTwoOrThreePlayersFormAGroup) {
    std::vector<CZunOverJn> records{{.accountId = 1}, {.accountId = 2}, {.accountId = 3}};
    const auto order = [&] {
        GavoOrderByDeal(records);
        // Writes the order as one number, so 231 means that player 2 comes first, then 3, then 1.
        return records[0].accountId * 100 + records[1].accountId * 10 + records[2].accountId;
    };
    EXPECT_EQ(order(), 123);
    records[1].dealer = true;
    // The records are rotated, not just the dealer pulled forward, which would give 213.
    EXPECT_EQ(order(), 231);

    std::vector<CZnOverJnGrp> groups;
    // Runs with three, two and one record. A single player adds no group, and with two the third
    // index stays 0.
    for (; !records.empty(); records.pop_back()) GavoCompareWith(records, groups);
    EXPECT_EQ(groups, (std::vector<CZnOverJnGrp>{{0, 1, 2}, {0, 1, 0}}));
}

}  // namespace

// What the fantasy rewards screen promises.

#include "tests/server/TableTest.h"

namespace {

using CareerTest = TableTest;

TEST_F(CareerTest, EnteringFantasyLandEarnsBeansAndEveryLevelThatItsExperienceReaches) {
    server_->options.housePlayers = 1;
    server_->controls.StackDeck({kStrong, kFoul});
    WireClient& ann = Join("Ann");
    Player("Ann").values[CZnVType::Experience] = 100;
    // Read after joining, so what the seat cost stays out of the difference below.
    const int64_t coins = Player("Ann").Coins();
    PlayHand(ann, "Ann");

    EXPECT_EQ(ann.Value(CZnVType::FantasyBeans), 2) << "15 % of the ante, rounded";
    EXPECT_EQ(ann.Value(CZnVType::Level), 3);
    // Two rewards, because the one hand carries Ann past two levels and neither may be skipped.
    EXPECT_EQ(Player("Ann").Coins() - coins, 500 + 1000);
}

TEST_F(CareerTest, AnotherHandEarnsNeither) {
    server_->options.housePlayers = 1;
    // The first pile is Ann's, so the swap gives her the fouled hand.
    server_->controls.StackDeck({kFoul, kStrong});
    WireClient& ann = Join("Ann");
    PlayHand(ann, "Ann");

    // Shows that the hand was counted, so the zeros below are not those of a hand that never
    // ended.
    EXPECT_EQ(ann.Value(CZnVType::GamesPlayed), 1);
    EXPECT_EQ(Player("Ann").Value(CZnVType::FantasyBeans), 0);
    EXPECT_EQ(Player("Ann").Value(CZnVType::Experience), 0);
}

}  // namespace

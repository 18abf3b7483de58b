// What only a tournament's table shows.

#include "protocol/wire/TournamentMessages.h"
#include "tests/table/TableTest.h"

namespace {

using namespace drive;

// Checks what a tournament's table shows and asks: the place, the ante, the purchases of chips and
// the break. SetUp takes a seat and keeps the server's side of the table, where the tests set
// flags and then wait for the screen to follow. Purchases are read back from the requests that the
// server received.
class TournamentControlsTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        table_ = &SitAtTournamentTable(*this);
    }
    // Reads the first purchase on record, so a test should buy only once before the call. With
    // none on record, at() throws.
    ChipPurchase LastPurchase() { return ChipPurchase{Operations(PlayOp::BuyChips).at(0).value}; }

    server::Table* table_ = nullptr;
};

TEST_F(TournamentControlsTest, ThePlaceAndTheAnteFollowTheServer) {
    for (const char* absent : {"快速换桌", "下局离开", "邀请入座", "立 即 加 购"})
        EXPECT_FALSE(Shows(absent)) << absent;
    EXPECT_TRUE(Shows("底注:100"));
    // The player's place comes from the entry with the own account id: rank 2 gives 第2名.
    ChampRankingBody ranking{.champId = table_->Setup().kindId, .page = PageMode::Only};
    ranking.entries = {{.accountId = 9, .chips = 5000, .rank = 1}, {.accountId = Me(*this).id, .chips = 30, .rank = 2}};
    Server().Send(Me(*this), ranking);
    table_->SetAnte(200);
    Await("第2名");
    EXPECT_TRUE(Shows("底注提升到200") && Shows("底注：200"));
}

TEST_F(TournamentControlsTest, AReadyPlayersTipFollowsTheWaitForOtherTables) {
    AwaitPicture("txt_OtherPlayer");
    table_->SetFlag(MySeat(), JoinFlag::WaitingForTables, true);
    AwaitPicture("txt_OtherTable");
    EXPECT_FALSE(ShowsPicture("txt_OtherPlayer"));
}

TEST_F(TournamentControlsTest, LeavingWithCardsInPlayIsAlwaysAsked) {
    table_->SetFlag(MySeat(), JoinFlag::InHand, true);
    table_->SetFlag(MySeat(), JoinFlag::LeaveFreely, true);
    // The client must know of the permission before the menu is tapped. Otherwise the question
    // would appear for want of the flag, not because of the cards in play.
    Await([] { return ActiveTable().GetJoinSelf()->Has(JoinFlag::LeaveFreely); });
    TapTableMenu(*this, "btnSetB01");
    Await("退出牌桌后将由系统托管");
    Tap("取消");
    EXPECT_TRUE(Operations(PlayOp::Leave).empty());
}

TEST_F(TournamentControlsTest, ARebuyIsConfirmedFirst) {
    table_->SetFlag(MySeat(), JoinFlag::CanRebuy, true);
    Tap("立 即 加 购");
    Await("确定增加游戏币吗？");
    Tap("确定");
    Await("您购入游戏币3000");
    EXPECT_EQ(LastPurchase(), ChipPurchase::SingleRebuy);
    // The 3000 bought come on top of the 3000 already there.
    EXPECT_EQ(SeatAt().Head().Chips(), 6000);
}

TEST_F(TournamentControlsTest, ABrokePlayerChoosesBetweenOneRebuyAndTwo) {
    GoBrokeAtTournamentTable(*this);
    EXPECT_TRUE(Shows("取消") && Shows("购买一次"));
    Tap("双倍购买");
    Await("您购入游戏币");
    EXPECT_EQ(LastPurchase(), ChipPurchase::DoubleRebuy);
    EXPECT_FALSE(Shows("游戏币不足"));
    // The player has chips again and is dealt into play.
    AwaitOwnTurn(*this);
}

TEST_F(TournamentControlsTest, TheAddOnAndTheBreakCountDownAndGo) {
    // With the flag set, the missing rebuy button further down is due to the break.
    table_->SetFlag(MySeat(), JoinFlag::CanRebuy, true);
    BeginBreak(*this, 65);
    Await("剩余时间：01分01秒");
    // The detail was asked for when the table opened; the resting seats show the break from what arrived since.
    const auto details = [this] {
        std::vector<RequestChampDataBody> asked = Server().controls.Received<RequestChampDataBody>();
        return std::ranges::count(asked, ChampData::Detail, &RequestChampDataBody::wanted);
    };
    EXPECT_EQ(details(), 1);
    Await("0:59");
    EXPECT_FALSE(Shows("立 即 加 购"));
    Tap("增       购");
    Tap("购买");
    EXPECT_EQ(LastPurchase(), ChipPurchase::AddOn);

    // Sends the table's state again in the middle of the break, and the countdown must run on
    // through it to 0:50.
    table_->RefreshFor(Me(*this));
    Await("0:50");
    // About 50 seconds of the break are left, so the wait gets 70.
    Await([] { return !Shows("增       购") && !Shows("剩余时间") && !ShowsPicture("text_rest"); }, 70);
}

}  // namespace

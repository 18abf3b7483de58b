#include "protocol/client/AccountSenders.h"
#include "tests/tutorial/TutorialTest.h"

namespace drive {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardTest : public TutorialTest {
protected:
    void Prepare() override { server::SetFlag(Server(), Me(*this), CAcf::DailyRewardTaken, false); }
    void SetUp() override {
        TutorialTest::SetUp();
        TapPicture("btn_BackNew");
        Await(StageTag::TutorialTest);
    }
    Point At(std::string_view card) { return PointOfFace(*this, card); }
    static auto UndoButtons() { return std::ranges::count(Texts(), "撤销"); }
};

TEST_F(RewardTest, OnlyTheBestHandPaysAndItPaysOnce) {
    SetTestRow(*this, RowId::Top, "9c 9d 9h");
    SetTestRow(*this, RowId::Middle, "Th Kh Qh Jh As");
    SetTestRow(*this, RowId::Bottom, "Ks Ts Js Qs");
    Tap("确  定");
    EXPECT_TRUE(Shows("布置完十三张牌才能提交哦！"));
    EXPECT_FALSE(ShowsPicture("imgWrong"));

    SetTestRow(*this, RowId::Bottom, "Ah");
    Tap("确  定");
    EXPECT_TRUE(ShowsPicture("imgWrong"));
    EXPECT_THAT(Reports(), IsEmpty());

    // With the answer held back the tutorial stays pending, so that a second press would report it again.
    Server().controls.ignored.insert(MessageId::ChangeValue);
    Drag(At("As"), At("Ah"));
    Tap("确  定");
    EXPECT_TRUE(ShowsPicture("imgRight"));
    EXPECT_FALSE(ShowsPicture("imgWrong"));
    Tap("确  定");
    TapPicture("btn_BackNew");
    EXPECT_FALSE(Shows("取消"));
    AwaitTable(*this);
    EXPECT_THAT(Reports(), ElementsAre(ValueChange::TutorialCompleted));
    EXPECT_EQ(QuickStarts(), 1);

    Server().controls.ignored.clear();
    const int64_t before = CoinsGained();
    for (int i = 0; i < 2; ++i) CZnCSMdyValue::PostToSever(ValueChange::TutorialCompleted);
    Await("完成新手教学");
    Wait(0.5f);
    EXPECT_EQ(CoinsGained() - before, 300);
}

TEST_F(RewardTest, CardsSwapReturnAndAreTakenBack) {
    const Point firstInHand = At("Ks");
    const Point secondInHand = At("9c");
    Drag(firstInHand, At("As"));
    Drag(secondInHand, {300, 560});
    EXPECT_EQ(At("Ks"), firstInHand);
    EXPECT_EQ(At("9c"), secondInHand);
    EXPECT_EQ(UndoButtons(), 0);

    SetTestRow(*this, RowId::Bottom, "Ks 9c Th");
    EXPECT_EQ(At("As"), firstInHand);
    EXPECT_EQ(UndoButtons(), 1);

    // A card of the hand that lies right under the bottom row.
    const Point inRow = At("Ks");
    const Point inHand = At("Qs");
    Drag(inRow, inHand);
    EXPECT_EQ(At("Ks"), inHand);
    EXPECT_EQ(At("Qs"), inRow);

    Drag(inRow, {300, 560});
    EXPECT_EQ(At("Qs").y, inHand.y);
    EXPECT_EQ(At("9c"), inRow);

    Tap("撤销");
    EXPECT_EQ(UndoButtons(), 0);
    for (const engine::Sprite* card : FindPictures("Cards/one_")) EXPECT_EQ(card->worldBounds().center().y, inHand.y);
}

TEST_F(RewardTest, TheFingerPicksTheLineByTheAreasFromTheTopDown) {
    // The heights of the cards' centres in the top, middle and bottom rows and in the hand.
    constexpr float kTop = 470, kMiddle = 385, kBottom = 300, kHand = 215;
    struct Case {
        std::string_view card;
        Point drop;
        float lands;
    };
    // Each row's area reaches below its cards, and the row above wins where two areas meet.
    for (const Case& drop : {Case{"Ks", {700, 335}, kMiddle}, Case{"9c", {700, 429}, kMiddle},
                             Case{"Th", {982, 250}, kBottom}, Case{"9d", {700, 431}, kTop}}) {
        Drag(At(drop.card), drop.drop);
        EXPECT_EQ(At(drop.card).y, drop.lands) << drop.card;
    }

    // Under the bottom row's area the hand lies outside every area: a placed card let go there goes back to
    // the hand, and the card under the finger stays where it is.
    Drag(At("Ks"), {At("Qs").x, 190});
    EXPECT_EQ(At("Ks").y, kHand);
    EXPECT_EQ(At("Qs").y, kHand);
}

TEST_F(RewardTest, LeavingGivesUpTheRewardAndOpensTheCalendar) {
    TapPicture("btn_BackNew");
    EXPECT_TRUE(Shows("无法获得300游戏币"));
    Tap("取消");
    EXPECT_THAT(Reports(), IsEmpty());

    TapPicture("btn_BackNew");
    Tap("确定");
    Await([] { return g_pSelf->NoFlag(CAcf::TutorialPending); });
    EXPECT_THAT(Reports(), ElementsAre(ValueChange::TutorialTestAbandoned));
    EXPECT_THAT(Stack(), ElementsAre(StageTag::LoginCalendar, StageTag::Hall));
    EXPECT_EQ(CoinsGained(), 0);
}

}  // namespace
}  // namespace drive

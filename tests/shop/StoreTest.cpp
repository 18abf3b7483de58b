/*
 * Drives the store's recharge, item and exchange tabs in a running game, and checks each step both
 * on the screen and in the account on the server. A test sets the balances in `me`, enters the
 * hall, opens the store and acts through visible texts, picture names or points. Since taps,
 * answers and rolling digits take game time, the tests wait for a visible result or a server value
 * before they compare. Some tests stall the player's link to hold answers back, or open an overlay
 * directly to reach a state that taps do not lead to.
 */
#include "config/TableMng.h"
#include "engine/animation/Skeleton.h"
#include "protocol/wire/ShopRequests.h"
#include "screens/shop/keypad/Keypad.h"
#include "screens/shop/store/BuySuccess.h"
#include "screens/shop/store/ItemShop.h"
#include "screens/shop/store/Store.h"
#include "tests/shop/ShopTest.h"

namespace {

// Appears when the chosen quantity costs more coins than the player has.
constexpr std::string_view kPayPrompt = "游戏币不足 是否充值？";
// Pictures are found by a part of their name, so the ending keeps out btn_addnum01, the other
// quantity button.
constexpr std::string_view kPlus = "btn_addnum.png";

class StoreTest : public ShopTest {
protected:
    // Enters the hall itself, so call it from a fresh game; a test already in the hall uses
    // OpenStore.
    void OpenTab(std::string_view tab) {
        EnterHall(game);
        OpenStore(game);
        game.Tap(tab);
    }
    // Returns once the success text shows, so the server has answered by then. Use it just where
    // the purchase must succeed, since a refusal would leave it waiting.
    void Buy() {
        game.Tap("购    买");
        game.Tap("确定");
        game.Await("购买成功");
    }
};

TEST_F(StoreTest, ThePayPromptLeadsToAPurchaseThatADoubleTapPaysOnce) {
    SetCoins(3000);
    EnterHall(game);
    g_stage->ShowPayMsgBox();
    game.Tap("充 值");
    game.Await(StageTag::Store);
    // Below 10,000 the balance is spelled in full, without a unit.
    EXPECT_EQ(Balance(), "3000");

    // The answer is held back, so that its box cannot be what stops the second tap.
    game.Server().LinkOf(me)->stalled = true;
    // Taken while the pack is in sight and kept for the last tap of the test.
    const Point pack = FindPictures("coinPack1").front()->worldBounds().center();
    game.Tap(pack);
    game.Wait(0.02f);  // a tap takes nearly 0.3 s itself
    game.Tap(pack);
    game.Wait(0.5f);
    game.Server().LinkOf(me)->stalled = false;

    game.Await("获得6万游戏币");
    // The stack is listed from the topmost screen down.
    EXPECT_THAT(game.Stack(),
                ElementsAre(StageTag::MessageBox, StageTag::PurchaseSuccess, StageTag::Store, StageTag::Hall));
    game.Tap("确定");
    game.AwaitPicture("imgTxtSuccessBuy");
    game.Await([&] { return game.Stack().front() == StageTag::Store; });  // the celebration goes by itself
    // 3,000 + 60,000; a second payment would have made it 123,000.
    EXPECT_EQ(me.Coins(), 63'000);
    // 63,000 is 6.3 units of ten thousand: p is the decimal point and w the unit.
    EXPECT_EQ(Balance(), "6p3w");

    // The block on a double tap wears off: a later tap on the same pack pays again, 63,000 +
    // 60,000.
    game.Tap(pack);
    game.Await([&] { return me.Coins() == 123'000; });
}

TEST_F(StoreTest, TwoTapsOnThePacksPayTwiceOnlyWhenHalfASecondApart) {
    SetCoins(3000);
    EnterHall(game);
    OpenStore(game);
    const Point pack = FindPictures("coinPack1").front()->worldBounds().center();
    // The answers are held back until both taps are in, so that no result box lies over the packs.
    const auto tapTwice = [&](float apart) {
        game.Server().LinkOf(me)->stalled = true;
        // Press and Release rather than Tap, because a tap takes time itself and would stretch the
        // gap under test.
        game.Press(pack);
        game.Release(pack);
        game.Wait(apart);
        game.Press(pack);
        game.Release(pack);
        game.Server().LinkOf(me)->stalled = false;
        game.Wait(1);
        // One box opens for each paid purchase, so there may be one or two to close.
        for (int box = 0; box < 2 && game.IsOpen(StageTag::MessageBox); ++box) game.Tap("确定");
        // The celebration must be gone too, or it would lie over the packs at the next call.
        game.Await([&] { return game.Stack().front() == StageTag::Store; });
    };
    tapTwice(0.3f);
    EXPECT_EQ(me.Coins(), 63'000);
    tapTwice(0.6f);
    // Both taps count now: 63,000 + 2 × 60,000.
    EXPECT_EQ(me.Coins(), 183'000);
}

TEST_F(StoreTest, ASuccessForAPackThatIsNotForSaleStaysUntilTouched) {
    EnterHall(game);
    constexpr int kUnknownPack = 999;
    CZunBuySuccess::create(kUnknownPack);
    // Long enough for a celebration that closes by itself to have gone.
    game.Wait(3);
    EXPECT_EQ(game.Stack().front(), StageTag::PurchaseSuccess);
    EXPECT_TRUE(ShowsPicture("imgLightBuySucess01"));
    EXPECT_FALSE(ShowsPicture("imgTxtSuccessBuy"));

    // The overlay is still blocked, and takes the touch all the same.
    game.Tap(Point(100, 100));
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::Hall));
}

TEST_F(StoreTest, TheItemTabKeepsItsPageUntilAnotherTabIsChosen) {
    SetCoins(100'000);
    EnterHall(game);
    // Opens the store on the item tab at once, without passing through the recharge tab.
    CZunLyrStore::create(CStoreTag::Items);
    game.Await(StageTag::Store);
    EXPECT_TRUE(Shows("总价格为："));
    EXPECT_FALSE(ShowsPicture("imgBkgStore01"));

    game.TapPicture(kPlus);
    // One horn costs 1,000, so a quantity of 2 shows a total of 2,000.
    EXPECT_TRUE(Reads("2") && Reads("2000"));
    game.Tap("道  具");
    EXPECT_TRUE(Reads("2") && Reads("2000")) << "the same page, with its quantity";

    // Leaving for another tab drops the item page, so the quantity is back at 1 on return.
    game.Tap("充  值");
    EXPECT_TRUE(ShowsPicture("imgBkgStore01"));
    game.Tap("道  具");
    EXPECT_TRUE(Reads("1") && Reads("1000")) << "a new page";
}

TEST_F(StoreTest, CoinsForExactlyThreeBuyThreeWithoutAPrompt) {
    SetCoins(3000);
    // Without the horns already owned, the count after the purchase is exactly what was bought.
    me.bag.clear();
    OpenTab("道  具");
    // The quantity starts at 1, so two taps reach 3, which costs the whole 3,000. A third tap
    // would need 4,000 and brings the prompt.
    game.TapPicture(kPlus);
    game.TapPicture(kPlus);
    EXPECT_FALSE(Shows(kPayPrompt));
    game.TapPicture(kPlus);
    EXPECT_TRUE(Shows(kPayPrompt));
    game.Tap("取 消");
    // The refused step left the quantity at 3.
    EXPECT_TRUE(Reads("3000"));

    Buy();
    EXPECT_EQ(me.CountOf(item::kHorn), 3);
    // Three horns go out as one request with a count, not as three requests.
    EXPECT_EQ(Received<BuyBody>().size(), 1);
}

TEST_F(StoreTest, ACardStyleIsPaidForOnce) {
    constexpr int kElegantFace = 103;
    SetCoins(100'000);
    OpenTab("道  具");
    for (int i = 0; i < 3; ++i) game.Drag({400, 100}, {400, 440});
    // A list still in motion could carry the entry away from under the tap.
    AwaitScrollingStopped(game, 0);
    game.Tap("典雅牌面");
    const auto tryToBuy = [&](std::string_view answer) {
        game.Tap("购    买");
        game.Tap("确定");
        game.Await(answer);
    };
    // With a quantity of 2 the purchase is refused, because one is enough for a card style.
    game.TapPicture(kPlus);
    tryToBuy("购买1个即可");
    game.TapPicture("btn_addnum01");
    Buy();
    tryToBuy("您已经拥有它了");
    // Just one of the three attempts was paid, at 30,000.
    EXPECT_EQ(me.Coins(), 70'000);
    EXPECT_THAT(me.cardFaces, ElementsAre(kElegantFace));
}

TEST_F(StoreTest, ATypedQuantityIsCutToTheLimitOrToTheCoins) {
    SetCoins(150'000);
    OpenTab("道  具");
    game.TapPicture("ImgItem/flower");
    OpenKeypad(game);
    // The keypad appends to the 1 already there: 12, 123, then 1234, which is cut to 999. At 100
    // each the total is 99,900.
    PressKeys(game, "234");
    EXPECT_TRUE(Shows("亲，只能购买这么多了"));
    EXPECT_TRUE(Reads("999") && Reads("99900"));
    PressKeys(game, "<");
    EXPECT_TRUE(Reads("99")) << "the keypad goes on from the corrected number";

    game.Tap(Point(200, 400));
    EXPECT_FALSE(game.IsOpen(StageTag::Keypad));
    EXPECT_TRUE(Reads("99")) << "the touch that closes the keypad chooses nothing";

    // Choosing another entry starts its quantity at 1 again.
    game.TapPicture("ImgItem/renameCard");
    EXPECT_TRUE(Reads("1"));
    OpenKeypad(game);
    // The 0 turns 1 into 10, which costs more than 150,000. The quantity drops to the most the
    // coins can pay, 140,000 in total, and the pay prompt opens.
    PressKeys(game, "0");
    EXPECT_TRUE(Reads("140000"));
    game.Tap("充 值");
    EXPECT_TRUE(ShowsPicture("coinPack1"));
    // The prompt switches the open store to its recharge tab and puts no second store on the
    // stack.
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::Store, StageTag::Hall));
}

TEST_F(StoreTest, PlusStopsAtTheLimitOnBothShopsAndTheLimitIsWhatIsBought) {
    // Enough for the limit: 999 horns cost 999,000 coins. Otherwise the balance and not the limit
    // would cut the quantity.
    SetCoins(1'000'000);
    SetBeans(100'000);
    EnterHall(game);
    for (const std::string_view tab : {"道  具", "兑  换"}) {
        OpenStore(game);
        game.Tap(tab);
        TypeNumber(game, "999");
        EXPECT_TRUE(Reads("999")) << tab;
        game.TapPicture(kPlus);
        EXPECT_TRUE(Shows("亲，只能购买这么多了")) << tab;
        EXPECT_TRUE(Reads("999")) << tab;
        // The hint must be gone before the next round, or that round's check could pass on the old
        // one.
        game.Await([] { return !Shows("亲，只能购买这么多了"); });

        Buy();
        // Taking back() of an empty vector is undefined, so the test stops here if nothing
        // arrived.
        ASSERT_FALSE(Received<BuyBody>().empty());
        EXPECT_EQ(Received<BuyBody>().back().count, 999) << tab;
        game.TapPicture("btn_BackNew");
        game.Await([] { return !FindScreen(StageTag::Store); });
    }
}

TEST_F(StoreTest, TheKeypadStartsAtOneAndPassesOnNoHugeNumber) {
    EnterHall(game);
    std::vector<int> heard;
    CZunLyrCounter::create({375, 135}, [&](int number) { heard.push_back(number); });
    game.Await(StageTag::Keypad);
    // From 1, the keys give 11 and 112, the two deletions give 11 and 1, and the 5 gives 15.
    PressKeys(game, "12<<5");
    EXPECT_THAT(heard, ElementsAre(11, 112, 11, 1, 15));

    heard.clear();
    // Sets the number from which the keypad goes on, as the shop does after a correction.
    CZunLyrCounter::WriteBack(150'000'000);
    // Neither digit is reported: 0 would make 1,500,000,000, and a further 7 would exceed an int.
    // One deletion leads back to 150,000,000, which is passed on.
    PressKeys(game, "07<");
    EXPECT_THAT(heard, ElementsAre(150'000'000));
}

TEST_F(StoreTest, AnExchangeCostsTheTotalThatItShows) {
    SetBeans(70);
    OpenTab("兑  换");
    // Four bags at 20 beans cost 80, more than the 70 there are, so the quantity becomes 3 and the
    // total 60.
    TypeNumber(game, "4");
    EXPECT_TRUE(Shows("梦幻豆不足"));
    game.Tap(FindPictures("ImgItem/coinBag").front());
    EXPECT_TRUE(Reads("3") && Reads("60")) << "choosing the same entry again keeps the quantity and its total";

    Buy();
    game.Await([] { return Balance() == "10"; });
    EXPECT_EQ(me.Value(CZnVType::FantasyBeans), 10);
    EXPECT_EQ(Balance(), "10");

    // The 10 beans left do not pay for one bag, so no confirmation opens.
    game.Tap("购    买");
    EXPECT_FALSE(game.IsOpen(StageTag::MessageBox));

    SetBeans(20'000);
    // Gives the new balance time to reach the client before a quantity is checked against it.
    game.Wait(0.2f);
    game.TapPicture("ImgItem/bigCoinBag");
    TypeNumber(game, "107");
    // 107 × 95 beans.
    EXPECT_TRUE(Reads("10165")) << "the total is what is paid, not a shortened 1.01万";
    Buy();
    // Waits for any change, so that a wrong price shows up in the comparison below and not as a
    // timeout.
    game.Await([&] { return me.Value(CZnVType::FantasyBeans) != 20'000; });
    EXPECT_EQ(me.Value(CZnVType::FantasyBeans), 20'000 - 10'165);
}

TEST_F(StoreTest, TheBalanceIsRightAfterTheExchangeTabAndAfterGettingShorter) {
    OpenTab("兑  换");
    // The coins change while the exchange tab is open, and the recharge tab must still show the
    // new amount.
    SetCoins(12'345'678);
    game.Wait(1);
    game.Tap("充  值");
    // 1234.5678 units are cut to two decimals, not rounded to 1234.57.
    EXPECT_EQ(Balance(), "1234p56w");

    SetCoins(12'340'000);
    // The next change comes while the reels still turn, and the longer number must leave no digit
    // or unit behind.
    game.Await([] { return ShowsAnimation("choumadanghua01"); });
    SetCoins(7);
    AwaitBalanceStill();
    EXPECT_EQ(Balance(), "7");
}

TEST_F(StoreTest, TheCoinLineSpinsAReelForEachDigitAndOneForTheUnit) {
    EnterHall(game);
    OpenStore(game);
    // Counts the visible reels by a part of their animation file's name.
    const auto reels = [](std::string_view name) {
        return std::ranges::count_if(Visible<engine::Skeleton>(),
                                     [name](const auto* reel) { return reel->file().find(name) != std::string::npos; });
    };
    struct Case {
        int64_t coins;
        ptrdiff_t digitReels;
        ptrdiff_t unitReels;
    };
    // 9999 turns four digit reels and no unit. At 10,000 just the unit's reel turns. 12,345,678 is
    // shown as 1234.56, so it turns six digits and the unit.
    for (const auto [coins, digitReels, unitReels] : {Case{9999, 4, 0}, Case{10'000, 0, 1}, Case{12'345'678, 6, 1}}) {
        SetCoins(coins);
        game.Await([&] { return reels("choumadonghua") + reels("choumadanghua01") > 0; });
        EXPECT_EQ(reels("choumadonghua"), digitReels) << coins;
        EXPECT_EQ(reels("choumadanghua01"), unitReels) << coins;
        // Reels still turning from this value would be counted for the next one.
        AwaitBalanceStill();
    }
}

TEST_F(StoreTest, NoExchangeIsLeftBehind) {
    OpenTab("兑  换");
    // Leaves straight from the exchange tab, so the exchange has to go together with the store.
    game.TapPicture("btn_BackNew");
    game.Await([] { return !FindScreen(StageTag::Store); });
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::Hall));

    // The rewards dialog holds an exchange as well; it must hide on a change of tab and go when
    // the dialog closes.
    OpenFantasyRewards(game);
    game.Tap("兑  换");
    game.Tap("梦幻豆");
    EXPECT_FALSE(Shows("总价格为："));
    game.Tap("兑  换");
    EXPECT_TRUE(Shows("总价格为："));
    game.TapPicture("btn_BackNew");
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::PlayerCard, StageTag::Hall));
    EXPECT_FALSE(FindScreen(StageTag::ScoreShop));
    CloseDialog(game);

    // As when the player is led to a table.
    OpenStore(game);
    game.Tap("兑  换");
    // Clears everything above the hall in one step, without the store's back button.
    g_stage->PopAllIfNot(FindScreen(StageTag::Hall));
    game.Await([] { return !FindScreen(StageTag::Store); });
    EXPECT_FALSE(FindScreen(StageTag::ScoreShop));
}

TEST_F(StoreTest, GoodsWithoutAnItemAreLeftOutAndTheFilterNarrowsTheRest) {
    EnterHall(game);
    // Has to come before the store opens, so that the item page is built without the horn.
    g_TableMng->items.erase(item::kHorn);
    OpenStore(game);
    game.Tap("道  具");
    EXPECT_TRUE(Shows("免费修改一次昵称。"));

    // Opens the filter directly rather than by a tap.
    CZunLyrItem::OnClickShow();
    game.Await(StageTag::ShopFilter);
    game.Tap("互动道具");
    EXPECT_FALSE(Shows("改名卡"));
    EXPECT_TRUE(Shows("玫瑰"));
    // The later entries of the narrowed list come into view after a drag.
    game.Drag({400, 100}, {400, 440});
    game.Await("筹码雨");
}

}  // namespace

/*
 * Packs items and coins into a gift for a friend, first through the screen and then by sending
 * requests directly. What the player types counts only once it is confirmed or packed, and the
 * tests compare it with the mail that the friend receives and with what is left on the account.
 * The last test leaves the screen out, to show that the server checks each gift, purchase, use and
 * task by itself.
 */
#include "protocol/client/ShopSenders.h"
#include "screens/shop/gift/FriendGift.h"
#include "tests/shop/ShopTest.h"
#include "tools/server/World.h"

namespace {

class GiftTest : public ShopTest {
protected:
    GiftTest() {
        SetCoins(50'000);
        // The roses exceed the largest quantity that can be typed, so that limit is reached before
        // the stock runs out.
        me.bag = {{item::kHorn, 3}, {item::kCoinBag, 1}, {item::kRose, 20'000}, {item::kEgg, 3}};
        EnterHall(game);
        OpenGiftScreen(game);
    }
    /// The list is drawn before the slots.
    void Pick(std::string_view picture) { game.Tap(FindPictures(picture).at(0)); }
    // Choosing an item that is already in the gift sets its count anew and does not add to it.
    void Put(std::string_view picture, std::string_view count) {
        Pick(picture);
        TypeNumber(game, count);
        game.Tap("确   定");
    }
    void Pack(std::string_view coins) {
        game.Tap("游戏币");
        TypeNumber(game, coins);
        game.Tap("打   包");
    }
    // The answer is awaited first, since only then is the mail the last one of the receiver.
    const server::Mail& Give() {
        game.Tap("赠   送");
        game.Await("礼物已送出");
        return Receiver().mails.back();
    }
    /// The counts that are drawn in digit pictures, each spelled out, such as "12345" or "2w".
    static std::vector<std::string> Counts() {
        // Groups the digit pictures by their parent, one group for each number, and sorts them by
        // x, so the signs read from left to right. The groups themselves follow node addresses, so
        // their order means nothing.
        std::map<const Node*, std::map<float, char>> numbers;
        for (const char sign : std::string_view("0123456789pwy")) {
            for (const Sprite* picture : FindPictures(std::string("ImgNum/N004_") + sign)) {
                numbers[picture->parent()][picture->x()] = sign;
            }
        }
        std::vector<std::string> counts;
        for (const auto& [number, signs] : numbers) {
            counts.emplace_back();
            for (const auto& [x, sign] : signs) counts.back() += sign;
        }
        return counts;
    }
    const server::Account& Receiver() {
        // The screen's friend is the house player with the most coins.
        return *std::ranges::max(server::HousePlayers(game.Server()), {}, &server::Account::Coins);
    }
};

TEST_F(GiftTest, TwoItemsAndPackedCoinsReachTheFriend) {
    Put("ImgItem/horn", "1");
    Put("ImgItem/egg", "3");
    Pack("12345");
    game.Await([] { return IsStill(*Topmost<CZunLyrfndGift>()); });  // the coins have flown into their slot
    // 50000 - 12345 leaves 37655, shown in units of ten thousand as 3.76, cut and not rounded. The
    // p stands for the point.
    EXPECT_EQ(Balance(), "3p76w");
    EXPECT_THAT(Counts(), testing::Contains("12345")) << "the packed coins are shown to the last coin";
    // Adds 10000 to the typed number only; the packed 12345 is what the mail must carry.
    game.TapPicture("btn_addnum.png");
    EXPECT_TRUE(Reads("22345")) << "changed after packing, so no part of the gift";

    game.Tap("道  具");
    // Two items and the coins fill the gift, so a third kind is refused. The horn below is already
    // in it and may still change.
    Pick("ImgItem/flower");
    EXPECT_TRUE(Shows("已没法加更多道具了"));
    Put("ImgItem/horn", "2");
    game.Tap("点击此处留言");
    game.Type("生日 快乐");

    const server::Mail& mail = Give();
    EXPECT_THAT(mail.items, ElementsAre(FieldsAre(item::kHorn, 2), FieldsAre(item::kEgg, 3)));
    EXPECT_EQ(mail.coins, 12'345);
    // The blank in the message is dropped.
    EXPECT_EQ(mail.body, "生日快乐");
    EXPECT_EQ(me.Coins(), 37'655);
    // Three horns less the two of the second choice; the one chosen first was replaced.
    EXPECT_EQ(me.CountOf(item::kHorn), 1);
    EXPECT_FALSE(game.IsOpen(StageTag::FriendGift));
}

TEST_F(GiftTest, CoinsThatWereNotPackedStay) {
    // None of the attempts leaves coins in the gift: 20000 is reset, 9999 is below the least sum,
    // 50001 is more than she owns, and 10000 comes when three items have taken every place.
    Pack("20000");
    game.Tap("重   置");
    Pack("9999");
    EXPECT_TRUE(Shows("送出的游戏币太少，打包失败"));
    Pack("50001");
    game.Tap("取 消");

    game.Tap("道  具");
    for (const auto* picture : {"ImgItem/horn", "ImgItem/egg", "ImgItem/coinBag"}) Put(picture, "1");
    Pack("10000");
    EXPECT_TRUE(Shows("已没法赠送道具了"));

    EXPECT_EQ(Give().coins, 0);
    EXPECT_EQ(me.Coins(), 50'000);
}

TEST_F(GiftTest, TheQuantityThatShowsIsTheOneGiven) {
    Pick("ImgItem/flower");
    OpenKeypad(game);
    // The digits are added to the number already there, which takes it past the limit, so it
    // becomes 9999. Deleting a digit gives 999, and the button then takes one off.
    PressKeys(game, "2345");
    EXPECT_TRUE(Reads("9999"));
    PressKeys(game, "<");
    game.Tap("ok");
    game.TapPicture("btn_addnum01");
    EXPECT_TRUE(Reads("998"));
    game.Tap("确   定");
    // A quantity of 0 leaves the item out of the gift.
    Put("ImgItem/egg", "0");
    EXPECT_THAT(Give().items, ElementsAre(FieldsAre(item::kRose, 998)));
}

TEST_F(GiftTest, ABlockedWordKeepsTheGiftBack) {
    Put("ImgItem/egg", "1");
    game.Tap("点击此处留言");
    game.Type("你这个傻瓜");
    game.Tap("赠   送");
    EXPECT_TRUE(Shows("输入内容含有不合法字符，请重新输入"));
    // The text is checked before sending, so the server never hears of the gift and the screen
    // stays open for another try.
    EXPECT_THAT(Received<SendGiftBody>(), IsEmpty());
    EXPECT_TRUE(game.IsOpen(StageTag::FriendGift));
}

TEST_F(GiftTest, TheServerTakesNothingForWhatItRefuses) {
    const int friendId = Receiver().id;
    const int eggs = server::BagKeyOf(item::kEgg);
    // The cases are an empty gift, negative coins, too few coins, more coins than owned, four eggs
    // out of three, the same four split into two entries, a count of 0, and a gift to oneself.
    const SendGiftBody gifts[] = {{.friendId = friendId},
                                  {.friendId = friendId, .coins = -10'000},
                                  {.friendId = friendId, .coins = 9'999},
                                  {.friendId = friendId, .coins = 50'001, .items = {{eggs, 1}}},
                                  {.friendId = friendId, .coins = 10'000, .items = {{eggs, 4}}},
                                  {.friendId = friendId, .items = {{eggs, 2}, {eggs, 2}}},
                                  {.friendId = friendId, .items = {{eggs, 0}}},
                                  {.friendId = me.id, .coins = 10'000}};
    // A full copy, so that a change to any compared part of the account shows, not just to coins
    // and items.
    const server::Account before = me;
    for (const SendGiftBody& gift : gifts) CZnCSGift::PostToSever(gift);
    for (const int count : {0, -1, 51}) CZnCSBuy::PostToSever(1, count);
    CZnCSBagUse::PostToSever(server::BagKeyOf(item::kCoinBag), 2);
    CZnCSTask::PostToSever(1);
    // The task was asked for last, and messages arrive in order, so its answer means that the ones
    // before it have been handled.
    game.Await("任务还没有完成");
    EXPECT_TRUE(me == before);
    EXPECT_THAT(Receiver().mails, IsEmpty());
}

}  // namespace

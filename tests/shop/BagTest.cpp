/*
 * Opens the bag with a chosen stock and uses items through the screen as a player would. The tests
 * then compare three sides: what the screen shows, which requests the server received and what the
 * account holds. Coin items are used up at once, while prizes first open a form whose fields
 * depend on the kind of prize.
 */
#include "engine/services/Audio.h"
#include "protocol/wire/ShopRequests.h"
#include "tests/shop/ShopTest.h"

namespace {

// The blanks are part of the label on the button, and the tap looks for this text.
constexpr std::string_view kSubmit = "提            交";

class BagTest : public ShopTest {
protected:
    void OpenWith(std::map<int32_t, int32_t> items) {
        // The stock is set before the client enters, so it is there when the bag opens.
        me.bag = std::move(items);
        EnterHall(game);
        OpenBag(game);
    }
    void Fill(std::string_view placeholder, std::string_view text) {
        game.Tap(placeholder);
        game.Type(text);
    }
    void FillNameAndPhone() {
        Fill("请输入姓名", "张三");
        // The field drops the dashes and keeps eleven digits: 138001380009 becomes 13800138000.
        Fill("请输入手机号码", "138-0013-80009");
    }
};

TEST_F(BagTest, UsingAnItemUpdatesTheOpenBag) {
    SetCoins(50'000);
    OpenWith({{item::kCoinRain, 2}});
    UseItem(game, "ImgItem/coinRain");
    // The second tap comes before the answer to the first and must not send another request.
    UseItem(game, "ImgItem/coinRain");
    game.Await("获得5000游戏币");
    EXPECT_EQ(me.Coins(), 55'000) << "a double tap uses one";

    UseItem(game, "ImgItem/coinRain");
    game.Await("您还没有道具，快到商城购买吧~");
    EXPECT_FALSE(ShowsPicture("ImgItem/coinRain"));

    server::GiveItem(game.Server(), me, item::kHorn, 1);
    // The gift comes from the server while the bag is open, and the screen must show it without
    // being opened again.
    game.Await([] { return !Shows("您还没有道具"); });
    UseItem(game, "ImgItem/horn");
    // The two requests are those for the coin items; the horn adds none.
    EXPECT_EQ(Received<UseBagItemBody>().size(), 2) << "a horn cannot be used here";
}

TEST_F(BagTest, APostedPrizeNeedsEveryField) {
    OpenWith({{item::kTablet, 1}});
    UseItem(game, "ImgItem/tablet");
    game.Await("领取平板电脑");
    game.Tap(kSubmit);
    EXPECT_TRUE(Shows("姓名不能为空"));
    FillNameAndPhone();
    Fill("请输入收货地址", "幸福路1号");
    game.Tap(kSubmit);
    // The form names the first field that is missing, and nothing is sent until all are filled.
    EXPECT_TRUE(Shows("邮编不能为空"));
    EXPECT_THAT(Received<ClaimPrizeBody>(), IsEmpty());

    Fill("请输入邮编", "100000");
    game.Tap(kSubmit);
    game.Await("您还没有道具");
    EXPECT_TRUE(Shows("领奖信息已提交"));
    EXPECT_EQ(game.Stack().front(), StageTag::Bag);
    const CZnDrawArg claim = Received<ClaimPrizeBody>().at(0);
    // The four empty fields belong to other kinds of prize.
    EXPECT_THAT(claim, FieldsAre(server::BagKeyOf(item::kTablet), "张三", "13800138000", "", "", "", "", "幸福路1号",
                                 "100000"));
}

TEST_F(BagTest, OtherPrizesAskForWhatTheirKindNeeds) {
    OpenWith({{item::kPhoneCredit, 2}, {item::kRedPacket, 1}, {item::kPrizeMoney, 1}});
    const auto begin = [&](std::string_view picture) {
        game.Await([&] { return game.Stack().front() == StageTag::Bag; });  // the last claim's form has gone
        UseItem(game, picture);
        FillNameAndPhone();
    };
    begin("ImgItem/luckyCash");
    game.Tap(kSubmit);
    begin("ImgItem/redPacket");
    game.Tap(kSubmit);
    EXPECT_TRUE(Shows("微信号不能为空"));
    Fill("请输入微信号", "zhang3");
    game.Tap(kSubmit);
    begin("ImgItem/phoneCredit");
    game.Tap(kSubmit);
    begin("ImgItem/phoneCredit");
    game.Tap("电  信");
    game.Tap(kSubmit);

    std::vector<std::string> extras;
    for (const CZnDrawArg& claim : Received<ClaimPrizeBody>()) extras.push_back(claim.carrier + "/" + claim.chatId);
    // In the order of the claims: cash needs neither field, the red packet a chat id, and phone
    // credit a carrier, which is 移动 unless another is tapped.
    EXPECT_THAT(extras, ElementsAre("/", "/zhang3", "移动/", "电信/"));
    EXPECT_THAT(me.bag, IsEmpty());
}

TEST_F(BagTest, OfTheCarriersOnlyTheThirdIsSilent) {
    OpenWith({{item::kPhoneCredit, 1}});
    UseItem(game, "ImgItem/phoneCredit");
    game.Await("选择运营商");
    for (const auto& [carrier, clicks] : {std::pair{"联  通", true}, {"电  信", false}, {"移  动", true}}) {
        // Empties the record of sounds, so that the count below comes from this tap alone.
        engine::audio::takeRecentEffects();
        game.Tap(carrier);
        EXPECT_EQ(engine::audio::takeRecentEffects().size(), clicks ? 1u : 0u) << carrier;
    }
}

}  // namespace

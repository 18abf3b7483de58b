/*
 * Exercises the screens that hand out or lead to rewards: login calendar, reward popup, gift
 * codes, activities, avatars, level awards and tasks. Most tests prepare the account or a config
 * table, enter the hall, work the screen by its texts and pictures, and then check both the
 * server's account and the requests it received. Waiting matters throughout, since rewards arrive
 * with an answer from the server and popups take time to go. Changes to the client's own tables
 * are made before the screen that reads them is opened.
 */
#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/store/Records.h"
#include "protocol/wire/AccountRequests.h"
#include "protocol/wire/CommunityRequests.h"
#include "protocol/wire/ShopRequests.h"
#include "screens/shop/avatar/AvatarDetail.h"
#include "screens/shop/rewards/RewardPopup.h"
#include "screens/shop/tasks/Tasks.h"
#include "tests/shop/ShopTest.h"

namespace {

// Starts each test with the calendar open on the first login day and the reward not yet taken.
class CalendarTest : public ShopTest {
protected:
    CalendarTest() {
        me.bag.clear();
        // The calendar opens by itself in the hall while this flag is off, so it has to be cleared
        // before entering.
        server::SetFlag(game.Server(), me, CAcf::DailyRewardTaken, false);
        server::SetValue(game.Server(), me, CZnVType::LoginDays, 1);
        EnterHall(game);
        game.Await(StageTag::LoginCalendar);
    }
};

TEST_F(CalendarTest, TodaysRewardIsClaimedOnce) {
    EXPECT_TRUE(ShowsPicture("imgTxtDay01b") && ShowsPicture("imgTxtDay02.png"));
    game.Tap("立即领取");
    game.Await([&] { return game.IsOpen(StageTag::RewardPopup); });
    // The calendar has closed, and the popup lies directly on the hall.
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::RewardPopup, StageTag::Hall));
    EXPECT_TRUE(ShowsPicture("ImgItem/flower"));
    EXPECT_EQ(me.CountOf(item::kRose), 5);
    game.Await([] { return !FindScreen(StageTag::RewardPopup); });  // it goes by itself

    game.Restart();
    EnterHall(game);
    // Leaves time for the calendar to open, which it must not do now that the server has the
    // reward down as taken.
    game.Wait(2);
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::Hall));
}

TEST_F(CalendarTest, ASilentServerGivesTheTimeOutTipAndAnotherTry) {
    // The server drops the request, so the client is left to its own time limit.
    game.Server().controls.ignored.insert(MessageId::ChangeValue);
    game.Tap("立即领取");
    // While the first claim is pending a second tap sends nothing.
    game.Tap("立即领取");
    EXPECT_EQ(Received<ChangeValueBody>().size(), 1);
    // The tip has to come within 3.5 seconds, and the note about the running claim goes with it.
    game.Await("连接超时，领取失败", 3.5f);
    EXPECT_FALSE(Shows("正在领取奖励"));

    // The failed try must not lock the button: once the server answers again, the same tap
    // succeeds.
    game.Server().controls.ignored.clear();
    game.Tap("立即领取");
    game.Await([&] { return game.IsOpen(StageTag::RewardPopup); });
}

TEST_F(CalendarTest, WithNothingToClaimTheButtonClosesIt) {
    // The flag changes on the server while the calendar is open, and the short wait lets the
    // client learn of it. The tap then closes the calendar without a request.
    server::SetFlag(game.Server(), me, CAcf::DailyRewardTaken, true);
    game.Wait(0.1f);
    game.Tap("立即领取");
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::Hall));
    EXPECT_THAT(Received<ChangeValueBody>(), IsEmpty());
}

TEST_F(ShopTest, AMailsCoinsTakeAFreePlaceInTheRewardPopupAndATouchEndsIt) {
    EnterHall(game);
    // Beside three items the coins appear with a different picture from the one used when they
    // come alone, which is then centred.
    CZunLyrGetItem::create2({.itemIds = {item::kHorn, item::kRose, item::kEgg}, .itemCounts = {1, 1, 1}, .coins = 5});
    EXPECT_FALSE(ShowsPicture("imgActivity01"));
    // Touching the popup, here on the picture of the coins, is enough to end it.
    game.TapPicture("GongYong_shangcheng01");
    game.Await([] { return !FindScreen(StageTag::RewardPopup); });
    EXPECT_THAT(game.Stack(), ElementsAre(StageTag::Hall));
    EXPECT_FALSE(FindScreen(StageTag::RewardPopup));

    CZunLyrGetItem::create2({.coins = 5});
    EXPECT_EQ(FindPictures("imgActivity01").at(0)->position(), kDesignSize.center());
}

TEST_F(ShopTest, AGiftCodeArrivesInUpperCaseAndWorksOnce) {
    EnterHall(game);
    const size_t mails = me.mails.size();
    // The same code is entered twice. The client sends it both times, and it is the server that
    // refuses the second.
    for (const auto* answer : {"兑换成功", "兑换码无效或已使用"}) {
        OpenGiftCode(game);
        game.Tap("提 交");
        EXPECT_TRUE(Shows("内容不能为空！"));
        game.Tap("请输入兑换码");
        // Line breaks and the blank are removed and the letters raised, so LUCKY888 is sent.
        game.Type("\nlucky 888\n");
        game.Await(answer);
        game.Await([&] { return !game.IsOpen(StageTag::GiftCode); });
        CloseDialog(game);
    }
    EXPECT_THAT(Received<RedeemCodeBody>(), ElementsAre(FieldsAre("LUCKY888"), FieldsAre("LUCKY888")));
    // Only the first use brings a mail.
    EXPECT_EQ(me.mails.size(), mails + 1);
}

// One case of the test below: the activity to join and the screen where the player must end up.
struct Trip {
    int activityId;
    StageTag target;
    /// The tab that is lit there, where that matters.
    std::string_view tab = {};
};

class ActivityTest : public ShopTest, public testing::WithParamInterface<Trip> {};

TEST_P(ActivityTest, LeadsToItsTarget) {
    EnterHall(game);
    OpenActivities(game);
    // The icon in the client's own table identifies the activity in the list, so the test does not
    // depend on its title.
    const std::string icon = GetImgRes(GetActiveIni(GetParam().activityId)->icon);
    // Activities from 5 on lie further down the list, which must come to rest before a picture is
    // tapped.
    if (GetParam().activityId > 4) {
        game.Drag({280, 80}, {280, 500});
        AwaitScrollingStopped(game, 0);
    }
    game.Tap(FindPictures(icon).at(0));
    game.Tap("立即参与");
    game.Await(GetParam().target);
    EXPECT_FALSE(game.IsOpen(StageTag::Activities));
    if (GetParam().tab.empty()) return;
    // A tab counts as lit when the highlight picture covers the centre of its label.
    const Rect lit = FindPictures("btnTaskAnniu02").back()->worldBounds();
    EXPECT_TRUE(lit.contains(FindLabel(GetParam().tab)->worldBounds().center()));
}

// The activity's id becomes the suffix of the test's name, so a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Shop, ActivityTest,
                         testing::Values(Trip{1, StageTag::FriendRooms}, Trip{2, StageTag::Tables},
                                         Trip{3, StageTag::Tournaments}, Trip{4, StageTag::Store, "充  值"},
                                         Trip{5, StageTag::RankLists, "财富榜"}, Trip{6, StageTag::RankLists, "等级榜"},
                                         Trip{7, StageTag::RankLists, "手牌榜"}, Trip{8, StageTag::PlayerCard}),
                         [](const auto& trip) { return std::to_string(trip.param.activityId); });

TEST_F(ShopTest, AnActivityThatIsOverCannotBeJoined) {
    EnterHall(game);
    // Puts every end into the past. The first activity can still be joined, so its finish time
    // does not count.
    for (auto& [id, activity] : g_TableMng->activities) activity.finishTime = GetCurTM() - 1;
    OpenActivities(game);
    EXPECT_TRUE(Shows("立即参与")) << "the first one has no dates";
    game.Tap("充值加赠");
    EXPECT_FALSE(Shows("立即参与"));
}

TEST_F(ShopTest, UnlockingAnAvatarSpendsItsCardBeforeCoins) {
    constexpr int kFirst = 205, kSecond = 206;
    SetCoins(50'000);
    me.bag = {{item::kAvatarCard, 1}};
    EnterHall(game);
    OpenPricedAvatars(game);
    const auto unlock = [&](std::string_view picture, std::string_view question) {
        game.TapPicture(picture);
        game.Tap("购  买");
        EXPECT_TRUE(Shows(question));
        game.Tap("确定");
        // The notice has to appear and go again before the next tap, which it might otherwise
        // catch.
        game.AwaitPicture("imgTxtSuccessUnLock");
        game.Await([] { return !ShowsPicture("imgTxtSuccessUnLock"); });
    };
    // The single card pays for the first avatar, so the coins stay at 50000. With no card left,
    // the second costs 20000 and leaves 30000.
    unlock("ImgHead/head05", "需要使用头像道具");
    EXPECT_THAT(me.bag, IsEmpty());
    EXPECT_EQ(me.Coins(), 50'000);
    unlock("ImgHead/head06", "需要花费2万");
    EXPECT_EQ(me.Coins(), 30'000);
    EXPECT_THAT(me.avatars, ElementsAre(kFirst, kSecond));

    game.TapPicture("ImgHead/head05");
    EXPECT_TRUE(ShowsPicture("portrait05") && !Shows("购  买"));
    // A touch beside the portrait closes it and leads back to the choice.
    game.Tap(Point(50, 300));
    EXPECT_EQ(game.Stack().front(), StageTag::AvatarChoice);

    // Opened directly, the detail offers its button even for an avatar that is owned. The tap must
    // not send a third request.
    CZunLyrIconDetail::create(*GetIconInI(kFirst));
    game.Await(StageTag::AvatarDetail);
    game.Tap("购  买");
    EXPECT_EQ(Received<IconOpBody>().size(), 2) << "it is owned by now";
}

TEST_F(ShopTest, ALevelShowsTheAwardOfTheRowBefore) {
    EnterHall(game);
    // These awards stand out, so the texts reveal which row each came from. Level 2 must show the
    // 111 of row 1, and level 51 the 5050 of row 50.
    g_TableMng->levels.at(1).award = 111;
    g_TableMng->levels.at(50).award = 5050;
    // Without this row level 52 has nothing to show but 0. Level 51 still appears, since its award
    // comes from row 50.
    g_TableMng->levels.erase(51);
    OpenFantasyRewards(game);
    game.Tap("梦幻奖励");
    const std::vector<std::string> texts = Texts();
    // Pairs of level and award in the order in which they are drawn, with levels 1 and 51 side by
    // side and then 2 and 52. The search wants them as one unbroken run.
    const std::string rows[] = {"1", "0", "51", "5050", "2", "111", "52", "0"};
    EXPECT_NE(std::search(texts.begin(), texts.end(), std::begin(rows), std::end(rows)), texts.end());
}

TEST_F(ShopTest, TheAwardsAddUpToThePromisedSum) {
    int64_t sum = 0;
    // The sum ends at row 99, whose award is the one shown for level 100. It comes from the
    // server's data and is compared with the text on the client.
    for (int level = 1; level < 100; ++level) sum += game.Server().data.levels.at(level).award;
    EnterHall(game);
    OpenFantasyRewards(game);
    game.Tap("梦幻奖励");
    EXPECT_TRUE(Shows("高达" + std::to_string(sum) + "游戏币"));
}

TEST_F(ShopTest, TheFullAvatarDetailBuysAtOnceWithTheCardBeforeCoins) {
    SetCoins(50'000);
    me.bag = {{item::kAvatarCard, 1}};
    EnterHall(game);
    for (const auto& [avatar, withCard] : {std::pair{205, true}, {206, false}}) {
        CZunLyrIconDetail::create(*GetIconInI(avatar));
        game.Await(StageTag::AvatarDetail);
        EXPECT_TRUE(Shows("售价："));
        // Earlier purchases stay in the record, so the wait is for one more than before.
        const size_t asked = Received<IconOpBody>().size();
        game.Tap("购  买");
        // Unlike the purchase from the choice of avatars, this one asks no question first.
        EXPECT_FALSE(Shows("是否确认解锁"));
        game.Await([&] { return Received<IconOpBody>().size() > asked; });
        // The first purchase uses up the card and the second pays 20000 coins; the operation sent
        // must match the means of payment.
        EXPECT_EQ(me.Coins(), withCard ? 50'000 : 30'000);
        EXPECT_EQ(Received<IconOpBody>().back().op, withCard ? IconOp::BuyIconWithItem : IconOp::BuyIconWithCoins);
    }
}

class TaskTest : public ShopTest {
protected:
    void OpenAtTheEnd() {
        CZunLyrTask::create();
        game.Await(StageTag::Tasks);
        // The tasks in these tests are at the end of the list, and their positions can be read
        // only when it has stopped moving.
        game.Drag({500, 80}, {500, 440});
        AwaitScrollingStopped(game, 0);
    }
    // The button is found by its place in the row: a fixed x, and a y slightly below the centre of
    // the task's title.
    void PressButtonOf(std::string_view task) { game.Tap(Point(930, FindLabel(task)->worldBounds().center().y - 17)); }
};

TEST_F(TaskTest, TheTournamentTaskLeadsToTheTournaments) {
    EnterHall(game);
    OpenAtTheEnd();
    PressButtonOf("在锦标赛中进入前三名");
    game.Await(StageTag::Tournaments);
    EXPECT_FALSE(game.IsOpen(StageTag::Tasks));
}

TEST_F(TaskTest, AnInvitationCompletesItsTaskWhoseRewardIsThenClaimed) {
    SetCoins(50'000);
    EnterHall(game);
    OpenAtTheEnd();
    PressButtonOf("完成50局牌局");
    // A task whose forerunner is unfinished only explains what is needed.
    EXPECT_TRUE(Shows("完成“完成10局牌局”后自动解锁"));
    PressButtonOf("邀请一位好友");
    game.Await(StageTag::InviteRewards);
    game.TapPicture("bkgVisitF02a");
    // The later stage of the invitation rewards is locked in the same way.
    EXPECT_TRUE(Shows("完成“布衣之交”阶段后自动解锁"));
    game.TapPicture("imgWeiXin");
    EXPECT_THAT(Received<InvitationSharedBody>(), ElementsAre(FieldsAre(ShareTarget::WeChat)));
    // The invitation's own reward waits in a mail, so these 10000 coins are not part of the
    // balance checked at the end.
    EXPECT_EQ(me.mails.back().coins, 10'000);
    game.TapPicture("btn_BackNew");

    OpenAtTheEnd();
    // The same button that led to the invitation now claims the reward, since the task is
    // complete.
    PressButtonOf("邀请一位好友");
    game.Await("任务完成，获得3000游戏币");
    game.Tap("领    取");  // the invitation was a share as well
    game.Await("任务完成，获得2000游戏币");
    // 50000 + 3000 for the invitation + 2000 for the share, with no reward left to claim.
    EXPECT_EQ(me.Coins(), 55'000);
    EXPECT_FALSE(Shows("领    取"));
}

}  // namespace

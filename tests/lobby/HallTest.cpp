/*
 * Plays through the lobby's main screen with a driven game against a test server. Each test
 * prepares the account or the server's behaviour, enters the hall, taps by picture name or
 * position, and then looks at what is shown, which screens are stacked and which requests arrived.
 * Preparation has to come before entering where the hall reads a value on arrival. Waits are in
 * game seconds, and several of them are chosen to lie just before or after a time limit.
 */
#include "engine/Engine.h"
#include "model/store/DataStore.h"
#include "screens/lobby/hall/Hall.h"
#include "stage/EventManager.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/net/core/Bytes.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

using Hall = LobbyTest;
using testing::HasSubstr;

// One picture from each group that slides away, so this is true only while all of them are there.
bool PanelsShow() {
    return ShowsPicture("txtQuick") && ShowsPicture("txtBlood") && ShowsPicture("down_btm11") &&
           ShowsPicture("icnList01");
}

/// The count on a button of the bar; empty without a badge.
std::string BadgeOn(std::string_view picture) {
    // Throws when the button is not shown, so an absent bar can't pass for a button without a
    // badge.
    const Rect button = FindPictures(picture).at(0)->worldBounds();
    for (const Label* label : Visible<Label>()) {
        // A label belongs to the button when its centre lies inside, even if its edges stick out.
        if (button.contains(label->worldBounds().center())) return label->text();
    }
    return {};
}

TEST_F(Hall, PanelsLeaveForEachListAndReturn) {
    EnterHall(game);
    for (const auto& [button, list] :
         {std::pair{"txtStandard", StageTag::StandardTables}, {"txtBlood", StageTag::BloodTables}}) {
        // In the second round this also proves that the panels came back from the first list.
        ASSERT_TRUE(PanelsShow());
        game.TapPicture(button);
        game.Tap({1040, 40});  // the settings button has not left yet, but the hall is locked
        game.Await([] { return !ShowsPicture("txtQuick"); });  // the panels have left
        // The early tap must not have opened the settings, so the hall is still alone on the
        // stack.
        EXPECT_EQ(game.Stack(), std::vector{StageTag::Hall});
        for (const char* gone : {"txtQuick", "txtBlood", "A1_dibubeijing", "icnList01"})
            EXPECT_FALSE(ShowsPicture(gone)) << gone;

        game.Await(list, 1);
        LeaveTableList(game);
    }
    EXPECT_TRUE(PanelsShow());
    OpenSettingsMenu(game);
}

TEST_F(Hall, EachButtonOfTheBarOpensItsScreen) {
    const std::pair<const char*, StageTag> buttons[] = {{"GongYong_shangcheng01", StageTag::Store},
                                                        {"down_btm01", StageTag::RankLists},
                                                        {"down_btm03", StageTag::Friends},
                                                        {"down_btm07", StageTag::Activities},
                                                        {"down_btm09", StageTag::Mail},
                                                        {"down_btm11", StageTag::SettingsMenu}};
    EnterHall(game);
    for (const auto& [button, screen] : buttons) {
        game.TapPicture(button);
        game.Await(screen);
        // Removes the screen directly, so the test doesn't depend on how each one is closed.
        g_stage->PopLayer();
        // Gives the hall time to settle before the next button is tapped.
        game.Wait(1.5f);
    }
}

TEST_F(Hall, TutorialComesBeforeTheLoginCalendar) {
    // Stays unset for both rounds. The calendar is therefore due in the first one too, and the
    // exact stack shows that it waits for the tutorial.
    server::SetFlag(game.Server(), Player(), CAcf::DailyRewardTaken, false);
    for (const auto& [pending, screen] :
         {std::pair{true, StageTag::TutorialWelcome}, {false, StageTag::LoginCalendar}}) {
        server::SetFlag(game.Server(), Player(), CAcf::TutorialPending, pending);
        EnterHall(game);
        EXPECT_EQ(game.Stack(), (std::vector{screen, StageTag::Hall}));
        // The flags are looked at on entering, so each round needs a new start.
        game.Restart();
    }
}

TEST_F(Hall, CountersChangeLive) {
    // Mails and chat that the account already has would show up in the badges and spoil the
    // counts.
    Player().mails.clear();
    Player().offlineChat.clear();
    EnterHall(game);
    EXPECT_EQ(BadgeOn("down_btm09"), "");
    EXPECT_EQ(BadgeOn("down_btm03"), "");

    SetValue(CZnVType::Coins, 123456);
    SetValue(CZnVType::FantasyBeans, 789);
    // The coins are cut to 12p34w, and the digits of the beans follow directly.
    EXPECT_THAT(CoinDigits(), HasSubstr("12p34w789"));

    // The second round adds to the first: 5 + 115 = 120 mails, shown as 99, the highest number the
    // badge displays.
    for (const auto& [more, shown] : {std::pair{5, "5"}, {115, "99"}}) {
        for (int i = 0; i < more; ++i) server::DeliverMail(game.Server(), Player(), {.title = "通知"});
        game.Await([&, shown = shown] { return BadgeOn("down_btm09") == shown; });
    }

    const server::Account& sender = *game.Server().accounts.Find(Player().contacts.front().id);
    game.Server().Send(Player(),
                       OfflineChatBody{{server::DescribeChat(sender, "在吗"), server::DescribeChat(sender, "来一局")}});
    game.Await([] { return BadgeOn("down_btm03") == "2"; });
}

TEST_F(Hall, WhatALostLinkSwallowedOfItsFirstDataIsAskedForAgainOnceTheLinkIsBack) {
    Player().mails = {{.id = 1, .title = "通知"}};
    // The answers to the hall's first request come behind a header whose body never ends.
    game.Server().controls.damageNewLinks = [sent = false](MessageId id, std::string& frame) mutable {
        // The exchange makes sure that just the first notification frame gets the tail. What the
        // server sends after it on this link is taken for the unfinished body.
        if (id == NotificationBody::kId && !std::exchange(sent, true)) frame += "$-$" + Ints({1028, 260'000, 0, 0});
    };
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Hall);
    // Has to happen before the client reconnects, or the next link could be damaged as well.
    game.Server().controls.damageNewLinks = {};
    game.Wait(2);
    // The mail exists on the server but its data was swallowed. Without this check the test could
    // pass with nothing lost.
    ASSERT_EQ(BadgeOn("down_btm09"), "");

    // The client must notice the silent link by itself and resume within 12 seconds; nothing in
    // the test disconnects it.
    game.Await([&] { return !game.Server().controls.Received<ResumeBody>().empty(); }, 12);
    game.Await([] { return BadgeOn("down_btm09") == "1"; }, 3);
    // One request from the login and one after the resume.
    EXPECT_EQ(RequestsFor(DataSet::Initial), 2);

    // A hall whose link stayed sound asks only for what a wake-up needs.
    engine::enterBackground();
    engine::enterForeground();
    EXPECT_EQ(RequestsFor(DataSet::Initial), 2);
}

TEST_F(Hall, BindButtonGoesForGood) {
    server::SetFlag(game.Server(), Player(), CAcf::Guest, true);
    EnterHall(game);
    game.Tap({125, 107});  // where it overlaps the avatar's button
    game.Await(StageTag::BindAccount);
    CloseDialog(game);

    // Clearing the guest flag removes the button, and setting it again must not bring it back.
    for (const bool guest : {false, true}) {
        server::SetFlag(game.Server(), Player(), CAcf::Guest, guest);
        game.Wait(0.1f);
        EXPECT_FALSE(ShowsPicture("btnRegist01"));
    }
}

TEST_F(Hall, UnansweredQuickStartEndsAfterFiveSeconds) {
    EnterHall(game);
    Ignore(MessageId::TakeSeat);
    game.Tap({960, 612});  // the button's upper edge
    game.Wait(4.5f);
    EXPECT_TRUE(Shows("正在准备牌桌 ..."));
    // 4.5 + 0.6 = 5.1 seconds after the tap, just past the limit, while the check before was just
    // short of it.
    game.Wait(0.6f);
    EXPECT_FALSE(Shows("正在准备牌桌 ..."));

    // With answers allowed again, joining must work, so the expired attempt has left nothing
    // locked.
    game.Server().controls.ignored.clear();
    JoinTable(game);
    game.Await([] { return CZunLyrMain::Find() == nullptr; });
}

TEST_F(Hall, ContinueButtonLeadsBackToTheTable) {
    EnterHall(game);
    EXPECT_FALSE(ShowsAnimation("jixupaiju"));
    JoinTable(game);
    // Goes to the hall through the table's menu, which leaves a game to return to. That is what
    // makes the button appear.
    TapTableMenu(game, "btnSetHall");
    game.Await(StageTag::Hall);
    ASSERT_TRUE(ShowsAnimation("jixupaiju"));

    game.Tap({530, 140});  // over the hostess and within the bar's rectangle
    EXPECT_FALSE(ShowsAnimation("jixupaiju"));
    // The request must ask for the old seat, not for a new table as a quick start would.
    EXPECT_EQ(Received<TakeSeatBody>().back().kind, JoinKind::BackToTable);
    AwaitTable(game);
}

TEST_F(Hall, EmptyTopListSaysSoAndKeepsAsking) {
    // Set before entering, so that the hall's first request for the list already goes unanswered.
    Ignore(MessageId::RequestData);
    EnterHall(game);
    EXPECT_TRUE(Shows("没有排行信息"));
    game.Tap("没有排行信息");
    EXPECT_TRUE(Received<ViewPlayerBody>().empty());
    EXPECT_EQ(game.Stack(), std::vector{StageTag::Hall});

    game.Server().controls.ignored.clear();
    // Nothing is tapped here, so the list can fill only if the hall repeats its request on its
    // own.
    game.AwaitPicture("icnList03", 11);
    const long asked = RequestsFor(DataSet::LobbyTopList);
    game.Wait(6);
    // Once the list is there, the repeated requests must stop.
    EXPECT_EQ(RequestsFor(DataSet::LobbyTopList), asked);
}

TEST_F(Hall, OwnRowMayHideItsCoinsAndOpensOwnCardWithoutARequest) {
    // Enough to put the player at the top of the list, so the richest player's card is the
    // player's own.
    SetValue(CZnVType::Coins, 900'000'000);
    server::SetFlag(game.Server(), Player(), CAcf::RefuseWorth, true);
    EnterHall(game);
    EXPECT_TRUE(ShowsPicture("imgTxtHide"));
    OpenRichestPlayersCard(game);
    EXPECT_TRUE(Shows("我的道具"));
    EXPECT_TRUE(Received<ViewPlayerBody>().empty());
}

TEST_F(Hall, APhotoReplacesOnlyAShownAvatar) {
    EnterHall(game);
    // A copy, because the rows are still needed after the restart below.
    const std::vector<CZnTopDT> rows = g_pDTMng->GetTopList(CZnTopType::Lobby);
    ASSERT_GE(rows.size(), 2u);
    server::SetValue(game.Server(), *game.Server().accounts.Find(rows[1].accountId), CZnVType::HeadIcon, 99999);
    game.Restart();
    EnterHall(game);

    for (const CZnTopDT& row : {rows[0], rows[1]}) {
        const std::string name = "photo-" + std::to_string(row.accountId);
        // A one-pixel texture under a name of its own, by which the check below can tell whether
        // it is on screen.
        engine::Texture* photo = engine::Texture::add(name, {.width = 1, .height = 1, .rgba = {255, 0, 0, 255}});
        EventManager::sharedEventManager()->notifyEventFinished(AvatarReady{row.accountId, photo});
    }
    game.Wait(0.1f);
    EXPECT_TRUE(ShowsPicture("photo-" + std::to_string(rows[0].accountId)));
    // The second row was given another head icon above, and its photo must not take that icon's
    // place.
    EXPECT_FALSE(ShowsPicture("photo-" + std::to_string(rows[1].accountId)));
}

TEST_F(Hall, HostessNodsWhenTouched) {
    EnterHall(game);
    // Lets the hall come to rest, so the picture awaited below is a response to the touch.
    game.Wait(2);
    game.Tap({570, 350});
    game.AwaitPicture("imgWomanUp", 0.5f);
}

}  // namespace
}  // namespace drive

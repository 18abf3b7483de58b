/*
 * Drives the tournament screens against the test server and checks both what is shown and what was
 * sent. The tests reach a tournament through its card's button or its details, then read back
 * texts, pictures and rows of digits. Some push server messages by hand to fill the ranking and
 * table tabs. Others put the sign-up message on the ignored list, so that no answer changes the
 * screen between two taps.
 */
#include <algorithm>
#include "GavoUtil/Clock.h"

#include "config/Lookups.h"
#include "engine/services/Audio.h"
#include "screens/table/tournament/TimeLeft.h"
#include "screens/table/tournament/list/TournamentCard.h"
#include "screens/table/tournament/panels/AntePanel.h"
#include "screens/table/tournament/panels/PrizePanel.h"
#include "screens/table/tournament/panels/RankingPanel.h"
#include "screens/table/tournament/panels/TablesPanel.h"
#include "tests/tournament/TournamentTest.h"

using namespace drive;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr std::string_view kSignUp = "报     名";
constexpr std::string_view kWithdraw = "退     赛";

TEST(TimeLeft, ShowsTheTwoLargestUnits) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5 are dropped. Below a minute the
    // minutes stay as 00, and a negative time reads as zero seconds.
    EXPECT_EQ(DetailTM2Str(3725), "1时02分");
    EXPECT_EQ(DetailTM2Str(59), "00分59秒");
    EXPECT_EQ(DetailTM2Str(-1), "0秒");
}

TEST_F(TournamentTest, ACardSignsUpAndWithdraws) {
    const int64_t coins = Me(*this).Coins();
    OpenTournaments(*this, "Coins");
    EXPECT_FALSE(ShowsPicture("bkgjb_button_red"));
    EXPECT_FALSE(Shows("8/9"));

    TapCardButton(*this, kMasterChamp);
    Await("报名成功");
    EXPECT_TRUE(ShowsPicture("bkgjb_button_red"));
    EXPECT_TRUE(ShowsPicture("imgHaveSigned"));
    EXPECT_TRUE(Shows("8/9"));
    // The fee is 20,000: the client's count falls by that much at the sign-up and is back at its
    // first value after the withdrawal.
    EXPECT_EQ(g_pSelf->GetINT64(CZnVType::Coins), coins - 20'000);

    TapCardButton(*this, kMasterChamp);
    Await("已退赛");
    EXPECT_FALSE(ShowsPicture("imgHaveSigned"));
    EXPECT_FALSE(Shows("8/9"));
    EXPECT_EQ(g_pSelf->GetINT64(CZnVType::Coins), coins);

    LeaveTableList(*this);
    Await([] { return FindScreen(StageTag::Tournaments) == nullptr; });
    OpenStandardTables(*this);
}

TEST_F(TournamentTest, NothingIsSentWithoutTheFee) {
    // One coin short of the 20,000 that kMasterChamp takes.
    server::SetValue(Server(), Me(*this), CZnVType::Coins, 19'999);
    Wait(0.5f);
    constexpr int kTicket = 10;
    // Taking the whole count leaves no ticket, whatever number the account starts with.
    std::ignore = server::TakeItem(Server(), Me(*this), kTicket, Me(*this).CountOf(kTicket));
    OpenTournaments(*this, "Ticket");
    TapCardButton(*this, kTicketChamp);
    // The refusal is expected without waiting for an answer, since the client decides it alone.
    // That is why the count of requests at the end must be 0.
    EXPECT_TRUE(Shows("目前没有门票哦，无法报名"));

    TapPicture("tabChampCoins");
    TapCardButton(*this, kMasterChamp);
    EXPECT_TRUE(Shows("游戏币不足"));
    EXPECT_EQ(Requests<ChampSignUpBody>(), 0);
}

TEST_F(TournamentTest, ADatedCardShowsOnlyTheGivenPartsOfItsDate) {
    // This is a copy, so the date set here does not reach the entry that other code looks up.
    CZnChampItm champ = *GetChampInI(kMasterChamp);
    champ.month = 12;
    champ.day = 26;
    CZunCell* card = FindScreen(StageTag::Hall)->Add(TournamentCard(champ)).Z(1000);
    EXPECT_THAT(NumbersIn(card), Contains("12-26"));
    EXPECT_FALSE(ShowsPicture("imgTxtBeginChamp"));
}

TEST_F(TournamentTest, ADoubleClickSendsOneRequest) {
    OpenTournaments(*this, "Coins");
    OpenTournamentDetail(*this, kMasterChamp);
    // Without an answer to the first request the button still offers the sign-up, so the second
    // tap meets the double-click check and not a changed screen.
    Server().controls.ignored.insert(MessageId::ChampSignUp);
    const int64_t second = Server().timers.WallSeconds();
    // The wait ends just after the server's clock has moved on, so both taps fall early in the
    // same second and are unlikely to straddle two.
    Await([&] { return Server().timers.WallSeconds() > second; });
    Tap(kSignUp);
    Tap(kSignUp);
    EXPECT_TRUE(Shows("点的太快了"));
    EXPECT_EQ(Requests<ChampSignUpBody>(), 1);
}

TEST_F(TournamentTest, AClockThatTheServerSetsBackHoldsNoSignUpBack) {
    OpenTournaments(*this, "Coins");
    OpenTournamentDetail(*this, kMasterChamp);
    Server().controls.ignored.insert(MessageId::ChampSignUp);
    Tap(kSignUp);
    // The client's clock goes back an hour, which puts the first tap in the future. A plain
    // difference of about -3600 would stay under any limit and hold sign-ups back until the clock
    // had caught up.
    server::SetValue(Server(), Me(*this), CZnVType::ServerTime, GetCurTM() - 3600);
    Wait(0.1f);
    Tap(kSignUp);
    EXPECT_FALSE(Shows("点的太快了"));
    EXPECT_EQ(Requests<ChampSignUpBody>(), 2);
}

TEST_F(TournamentTest, ACardTapClicksOnceAsItsDetailsOpen) {
    OpenTournaments(*this, "Coins");
    // Taken and thrown away, so that sounds made while the list opened are not counted below.
    engine::audio::takeRecentEffects();
    OpenTournamentDetail(*this, kMasterChamp);
    EXPECT_EQ(std::ranges::count(engine::audio::takeRecentEffects(), "Sound/Click.mp3"), 1);
}

TEST_F(TournamentTest, TheBottomBarsButtonsComeBeforeTheCards) {
    OpenTournaments(*this);
    TapPicture("down_btm09");
    Await(StageTag::Mail);
}

TEST_F(TournamentTest, EveryTabShowsItsDataAndTheDetailsStillWithdraw) {
    OpenTournaments(*this, "Coins");
    OpenTournamentDetail(*this, kMasterChamp);
    EXPECT_THAT(Texts(), IsSupersetOf({"每周一21:00", "3人-9人", "7"}));
    EXPECT_TRUE(Line("增购：开赛9分钟时").ends_with("兑换4500记分牌"));

    // The answer to the sign-up arrives while another tab shows.
    Tap(kSignUp);
    Tap("底注表");
    // The checks for absent texts mean something only once the answer has had time to come in: it
    // must not draw the details over the tab that shows now.
    Wait(1);
    EXPECT_FALSE(Shows("开赛人数"));
    EXPECT_FALSE(Shows(kWithdraw));
    ASSERT_EQ(FindPictures("imgIcon_Addon").size(), 1);
    // The icon marks one row of the table, so the digits under its parent are those of that row
    // alone.
    EXPECT_THAT(NumbersIn(FindPictures("imgIcon_Addon").front()->parent()), ElementsAre("3", "50", "3"));

    Tap("奖  励");
    EXPECT_TRUE(Shows("50元话费"));
    EXPECT_THAT(NumbersIn(Topmost<CZunLyrBonus>()), Contains("12w"));

    Tap("排  行");
    AwaitPicture("imgRank_Black");
    Server().Send(Me(*this),
                  ChampRankingBody{.champId = kMasterChamp, .entries = {{.accountId = Me(*this).id, .rank = 120}}});
    Wait(0.2f);
    // Rank 120 appears twice, cut to 99 with a plus in one place and in full in another. The plus
    // is an entry of its own because NumbersIn starts a new one whenever the digits' parent
    // changes.
    EXPECT_THAT(NumbersIn(Topmost<CZunLyrRank>()), ElementsAre("99", "+", "120"));
    EXPECT_EQ(FindPictures("imgOutIcon").size(), 2);
    // Players who share a rank are shown as the first of them says, even when the rest come on a later page.
    Server().Send(Me(*this), ChampRankingBody{.champId = kMasterChamp,
                                              .listNumber = ChampRankingBody::kFinalList,
                                              .page = PageMode::First,
                                              .entries = {{.accountId = 900, .rank = 3}}});
    // This page leaves listNumber at its default, so only the first page says that the list is
    // final. Neither player may keep the out mark.
    Server().Send(
        Me(*this),
        ChampRankingBody{.champId = kMasterChamp, .page = PageMode::Last, .entries = {{.accountId = 901, .rank = 3}}});
    Wait(0.2f);
    EXPECT_FALSE(ShowsPicture("imgOutIcon"));
    EXPECT_THAT(NumbersIn(Topmost<CZunLyrRank>()), ElementsAre("0", "0"));
    // A message without entries must empty the list that is already on screen.
    Server().Send(Me(*this), ChampRankingBody{.champId = kMasterChamp});
    Await("没有排行信息");
    EXPECT_FALSE(ShowsPicture("imgRank_Black"));

    Tap("牌  桌");
    EXPECT_TRUE(Shows("没有牌桌详情信息"));
    // The empty middle seat must be passed over and must not end the list. The larger stack is
    // expected first: 900 before 500, although it sits last.
    const CZnTblInf withGap{.tableId = 77,
                            .seats = {{{.accountId = 1, .chips = 500}, {}, {.accountId = 2, .chips = 900}}}};
    Server().Send(Me(*this), ChampTablesBody{.champId = kMasterChamp, .tables = {withGap}});
    // The tab is left and opened again before it is read, so the test does not ask an open tab to
    // refresh itself.
    Tap("详  情");
    Tap("牌  桌");
    EXPECT_THAT(NumbersIn(Topmost<CZunLyrMatchTable>()), ElementsAre("77", "900", "500"));

    Tap("详  情");
    // The count was 7 before the sign-up, so 8 includes this player.
    EXPECT_THAT(Texts(), Contains("8"));
    Tap(kWithdraw);
    Await(kSignUp);
    EXPECT_FALSE(g_pSelf->IsChampSign(kMasterChamp));
}

TEST_F(TournamentTest, ARunningTournamentCountsDownAndCanBeWatched) {
    OpenTournaments(*this);
    OpenTournamentDetail(*this, kEveningChamp);
    Wait(25);
    // The texts stop at the tens of the seconds, so a few seconds of drift do no harm: 02分3 fits
    // anything from 2:30 to 2:39.
    EXPECT_TRUE(Shows("距下次升底还有：02分3"));
    EXPECT_TRUE(Shows("距下次休息 还有：08分3"));

    Tap("牌  桌");
    Tap("旁  观");
    AwaitTable(*this);
    EXPECT_EQ(ServerTable(*this).Setup().kindId, kEveningChamp);
    EXPECT_THAT(ServerTable(*this).Spectators(), ElementsAre(&Me(*this)));
}

}  // namespace

#include "screens/table/seat/Seat.h"
#include "tests/tournament/TournamentTest.h"

using namespace drive;

namespace {

using Phase = server::Table::Phase;

TEST_F(TournamentTest, OneIsPlayedFromSignUpToTheResultCard) {
    server::Account& me = Me(*this);
    OpenTournaments(*this, "Coins");
    TapCardButton(*this, kSpeedChamp);
    Await("请做好参赛准备");
    Wait(55);
    AwaitTable(*this);
    server::Table& table = ServerTable(*this);
    server::Seat& seat = *table.SeatOf(me);
    EXPECT_EQ(seat.chips, 1000);

    int64_t coins = me.Coins();
    Tap("立 即 加 购");
    Tap("确定");
    Await("您购入游戏币");
    EXPECT_EQ(seat.chips, 2000);
    EXPECT_EQ(me.Coins(), coins - 2000);
    PlayHand(*this);

    // From here on the server plays for a player who is too rich to lose.
    table.AddChips(seat, 100'000);
    table.SetFlag(seat, JoinFlag::AutoPlay, true);
    Await([&] { return table.Setup().ante == 20; }, 200);
    Await("底注：20");
    Tap("比赛详情");
    Await("幸存人数");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"20", "40"}));
    EXPECT_FALSE(Shows("退     赛"));
    // A player who is playing is neither told that he has signed up nor that he has not.
    EXPECT_FALSE(ShowsPicture("text_enter_jb"));
    CloseDialog(*this);

    Await([&] { return seat.Has(JoinFlag::Resting); }, 400);
    Await("剩余时间：00分2");
    const int32_t chips = seat.chips;
    Tap("增       购");
    Tap("购买");
    Wait(0.5f);
    EXPECT_EQ(seat.chips, chips + 1500);
    EXPECT_FALSE(Shows("增       购"));
    Await([&] { return table.CurrentPhase() == Phase::Playing; }, 40);
    EXPECT_EQ(table.Setup().ante, 80);
    EXPECT_FALSE(Shows("剩余时间"));

    // The house goes broke with every result.
    Server().handPlayed.Listen([](server::Server&, server::Table&, server::Seat& played) {
        if (played.player->IsHouse()) played.chips = 0;
    });
    coins = me.Coins();
    constexpr int kTicket = 10;
    const int tickets = me.CountOf(kTicket);
    Await(StageTag::Share, 300);
    EXPECT_GE(me.Coins(), coins + 15'000);
    EXPECT_EQ(me.CountOf(kTicket), tickets + 1);
    EXPECT_FALSE(g_pSelf->IsChampSign(kSpeedChamp));

    // The hall is back, and the same tournament can be entered again.
    Await([this] { return IsOpen(StageTag::Hall); });
    CloseDialog(*this);
    Await([this] { return Stack().front() == StageTag::Hall; });
    OpenTournaments(*this, "Coins");
    TapCardButton(*this, kSpeedChamp);
    Await("报名成功");
}

TEST_F(TournamentTest, ALateEntryWhoGoesBrokeBuysAgainOrIsOut) {
    OpenTournaments(*this);
    TapCardButton(*this, kEveningChamp);
    AwaitTable(*this);
    server::Table& table = ServerTable(*this);
    server::Seat& seat = *table.SeatOf(Me(*this));
    // With one chip, the first lost hand does it.
    const auto goBroke = [&] {
        table.SetFlag(seat, JoinFlag::AutoPlay, true);
        Await(
            [&] {
                if (table.IsPlaying(seat)) seat.chips = 1;
                return seat.chips == 0;
            },
            400);
        Await("是否购入");
    };

    goBroke();
    Tap("双倍购买");
    Wait(0.3f);
    EXPECT_EQ(seat.chips, 4000);

    goBroke();
    const int64_t coins = Me(*this).Coins();
    Tap("取消");
    Await(StageTag::Share);
    EXPECT_EQ(Me(*this).Coins(), coins);
}

}  // namespace

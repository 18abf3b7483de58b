// What a table shows after the link has been down.

#include "tests/table/TableTest.h"
#include "tools/drive/FantasySteps.h"

namespace {

using namespace drive;

class ReconnectTest : public TableTest {
protected:
    static constexpr std::string_view kFantasyDeal = "As Ks Qs Js Ts 9h 9d 9c 7h 7d 6c 4h 3c 2d";

    // Nothing tells the client that its link is dead; the test goes on playing into it until the
    // client connects again by itself.
    void Stall() { Server().LinkOf(Me(*this))->stalled = true; }
    void AwaitReconnect() {
        // There may be no link at all for a while, so LinkOf is checked before its flag is read.
        Await([this] { return Server().LinkOf(Me(*this)) && !Server().LinkOf(Me(*this))->stalled; }, 30);
        Wait(0.5f);
    }
    // Sends the state of the table again over a link that works, without the wait for a new
    // connection.
    void Refresh() {
        ServerTable(*this).RefreshFor(Me(*this));
        Wait(0.1f);
    }
};

TEST_F(ReconnectTest, AnUnsentPlacementIsKeptAndAPlayerWhoLeftIsGone) {
    Deal({kFlush, kFoul});
    PlayStreet(*this);
    PlayStreet(*this);
    server::Account& latecomer = *Server().accounts.Create("22.latecomer");
    latecomer.nickname = "迟到的人";
    ServerTable(*this).Sit(latecomer, 500);
    AwaitOwnTurn(*this);
    EXPECT_TRUE(Shows("迟到的人"));

    Stall();
    // These two moves happen while the link is down, so the server first learns of them after the
    // reconnect.
    DragCard(*this, "3c", RowId::Top);
    DragCard(*this, "9d", RowId::Middle);
    ServerTable(*this).Leave(latecomer);
    const Texts neighbour = ShownRows(CZnSeatId::Left);
    AwaitReconnect();

    EXPECT_FALSE(Shows("迟到的人"));
    EXPECT_EQ(ShownRows(), (Texts{"3c", "Kh Kd 9d", "As Js 8s 4s 2s"}));
    EXPECT_EQ(ShownRows(CZnSeatId::Left), neighbour);
    EXPECT_TRUE(ShowsPicture("redDiamond02"));
    // The kept placement has been reported again, so a time-out from here on would play it.
    EXPECT_EQ(MySeat().draft.size(), 2u);
    // The timer must show what is left of the server's turn, and not start afresh; two seconds are
    // allowed for the delay.
    const double left = MySeat().turnStart + MySeat().turnSeconds - Server().timers.Now();
    EXPECT_NEAR(SeatAt().Timer().SecondsLeft(), left, 2);
    SubmitCards(*this);
    EXPECT_EQ(ServerRows(), ShownRows());
}

TEST_F(ReconnectTest, ASubmitThatWasLostCanBeMadeAgain) {
    Deal({kFlush, kFoul});
    PlayStreet(*this);
    AwaitOwnTurn(*this);
    Tap("自动摆牌");
    Stall();
    Tap("确 定");
    AwaitReconnect();
    // A confirmed placement that never arrived goes back to the hand, and the player may choose
    // differently this time.
    EXPECT_EQ(CardsIn(kHandRow), "Kh Kd 2d");
    PlayStreet(*this, {"2d", "Kd", ""});
    EXPECT_EQ(ServerRows(), (Texts{"2d", "Kd", "As Js 8s 4s 2s"}));
}

TEST_F(ReconnectTest, AStreetThatWasPlayedMeanwhileReplacesTheOneOnScreen) {
    Deal({kFlush, kFoul});
    PlayStreet(*this);
    AwaitOwnTurn(*this);
    Stall();
    DragCard(*this, "2d", RowId::Top);
    // The server plays the first two cards of the street, Kh and Kd, to the middle, while the
    // screen has 2d on top. The server's version wins, and 2d must vanish from the top row.
    ServerTable(*this).Submit(MySeat(), {{0, RowId::Middle, 0}, {1, RowId::Middle, 1}});
    AwaitReconnect();
    AwaitOwnTurn(*this);
    EXPECT_EQ(ShownRows(), (Texts{"", "Kh Kd", "As Js 8s 4s 2s"}));
    EXPECT_EQ(CardsIn(kHandRow), "9h 9d 3c");
    EXPECT_TRUE(ShowsPicture("redDiamond02"));
    PlayStreet(*this);
}

TEST_F(ReconnectTest, TheFantasyBoardKeepsItsCardsAndCatchesUpWithTheNeighbours) {
    Server().options.housePlayers = 1;
    EnterFantasyLand(*this, kFantasyDeal);
    Stall();
    PlaceFantasyCards(*this, "9h 9d", RowId::Middle);
    AwaitReconnect();

    EXPECT_EQ(FantasyCards(RowId::Middle), "9h 9d");
    EXPECT_EQ(MySeat().draft.size(), 2u);
    const int neighbours = SeatAt(CZnSeatId::Left).GetMyJoin()->GetPickCount();
    EXPECT_GT(neighbours, 0);
    // 14 own cards and those of the neighbour: a board built twice, or one that missed the
    // neighbour's cards, would give another number.
    EXPECT_EQ(std::ssize(FindPictures("Cards/one_")), 14 + neighbours);
}

TEST_F(ReconnectTest, AFantasyArrangementDoesNotOutliveARoundThatWasMissed) {
    Server().options.housePlayers = 1;
    EnterFantasyLand(*this, kFantasyDeal);
    PlaceFantasyCards(*this, "9h 9d", RowId::Middle);

    // What the link would come back to: the first street of an ordinary hand.
    MySeat().flags.Clear(JoinFlag::Fantasy);
    MySeat().hand = server::Hand(server::ParseCards(kFlush), 0);
    MySeat().hand.DealNextStreet();
    Refresh();

    EXPECT_FALSE(ShownFantasyLayer());
    PlayStreet(*this, {"2s", "", ""});
    EXPECT_EQ(ServerRows(), (Texts{"2s", "", "As Js 8s 4s"}));
}

TEST_F(ReconnectTest, OnlyALateRefreshClearsTheSettlement) {
    Deal({kFlush, kFoul});
    PlayHand(*this);
    Wait(1);
    // One second into the result a refresh must leave it on screen. Once the chips are moving, the
    // next refresh ends it and sets the final chips at once.
    Refresh();
    EXPECT_TRUE(ShowsPicture("Bkg_Win"));
    AwaitPicture("bkg_JetonAnima");
    Refresh();
    EXPECT_FALSE(ShowsPicture("bkg_JetonAnima") || ShowsPicture("bkg_score_frame"));
    EXPECT_EQ(SeatAt().Head().Chips(), MySeat().chips);
    Await([] { return ShowsAnimation("daojishi"); });
    EXPECT_FALSE(ShowsPicture("Cards/one_"));
}

}  // namespace

// The table manager: switching, opening and closing tables.

#include <algorithm>

#include "GavoCtrl/Button.h"
#include "model/store/DataStore.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/table/manager/TopBar.h"
#include "screens/table/panels/CardCounter.h"
#include "tests/table/TableTest.h"
#include "tools/drive/CommunitySteps.h"

namespace {

using namespace drive;

// Drives the game with up to four tables open at once and checks which one is in sight, what the
// bar's buttons show and what remains when a table closes. Open seats the player, Shown waits for
// slides to end and checks what is visible before it gives an index, while ShownAfterSwipe acts as
// the player and CloseOnServer as the server. An index is a place in the manager's list and shifts
// when an earlier table closes, so a test that follows one table through such changes keeps its
// TableId. What the server changes reaches the screen later and has to be awaited first.
class SeveralTablesTest : public TableTest {
protected:
    // JoinTable opens the first table, so the loop adds count - 1 more: Open(3) joins once and
    // adds twice. The table added last is then in sight, at index count - 1.
    void Open(int count) {
        Server().options.housePlayers = 1;
        JoinTable(*this);
        for (int i = 1; i < count; ++i) AddTable(*this);
    }

    /// The index of the table that shows, which must be the only one, in its place and touchable.
    int Shown() {
        // A sliding table is still on its way to its place, so the position check below would fail
        // at random without this wait.
        Await([] {
            return std::ranges::none_of(TableManager().Tables(),
                                        [](CZunLyrTable* table) { return table->IsSliding(); });
        });
        // Comparing the two for each table catches both a second table left visible and an active
        // one left hidden.
        for (CZunLyrTable* table : TableManager().Tables()) EXPECT_EQ(table->isVisible(), table->IsActiveTBL());
        EXPECT_EQ(ActiveTable().position(), Point());
        EXPECT_FALSE(ActiveTable().IsBlocked());
        return TableManager().GetLyrTableIndex(&ActiveTable());
    }

    int ShownAfterSwipe(Point distance) {
        // The start depends on the direction to leave room for the drag: a swipe of 400 runs from
        // 380 to 780 or from 760 to 360.
        const Point start(distance.x > 0 ? 380 : 760, 500);
        Drag(start, start + distance);
        return Shown();
    }

    // This changes the server alone. The client's list shrinks some time later, so callers wait
    // for its new size, or for the manager to go, before they check anything.
    void CloseOnServer(int index) { Server().tables.Find(TableManager().Tables().at(index)->TableId())->Close(); }
};

TEST_F(SeveralTablesTest, ASwipeOrAButtonSwitchesAndACardDragNever) {
    Open(4);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(ShowsPicture("btnTableAdd"));

    // The last table has no neighbour on that side, and the swipe must not wrap round to table 0.
    EXPECT_EQ(ShownAfterSwipe({-400, 0}), 3);
    // A swipe counts from 340 across, and only if it goes further across than up or down: 339 is
    // too short, 340 by 340 is a tie and fails, 340 by 339 goes one table back.
    EXPECT_EQ(ShownAfterSwipe({339, 0}), 3);
    EXPECT_EQ(ShownAfterSwipe({340, -340}), 3);
    EXPECT_EQ(ShownAfterSwipe({340, -339}), 2);
    Tap(TableManager().GetMngTop().SwitchButton(0));
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(ShownAfterSwipe({-400, 0}), 1);

    // The cards are there to be dragged in the player's own turn. The drag of 500 is long enough
    // for a swipe, so it is the card under its start that keeps table 1 in sight.
    AwaitOwnTurn(*this);
    const Point card = PointOfSlot(RowId::Bottom, 0);
    Drag(card, card + Point(500, 0));
    EXPECT_EQ(Shown(), 1);

    // A swipe may begin on a player's picture, which is a button, and opens no pop-up then.
    const Point avatar = SeatAt(CZnSeatId::Left).localToWorld({51, 59});
    Drag(avatar, avatar + Point(400, 0));
    EXPECT_EQ(Shown(), 0);
    // Gives a pop-up the time to appear, as its absence right after the drag would prove little.
    Wait(0.5f);
    EXPECT_FALSE(ActiveTable().child(CZunLyrTable::kPlayerPopup));
}

TEST_F(SeveralTablesTest, TheAddButtonStandsAfterTheLastTableAndGoesAtFour) {
    Open(4);
    const CZunTableMngTop& bar = TableManager().GetMngTop();
    // An ASSERT that fails in here leaves only the lambda, so the test goes on with its next step.
    const auto expectButtons = [&bar](int tables) {
        SCOPED_TRACE(tables);
        for (int i = 0; i < CZunTableMngTop::kSwitchCount; ++i) {
            const auto* button = bar.child<CZunButton>(CZunTableMngTop::kFirstSwitch + i);
            ASSERT_TRUE(button);
            EXPECT_EQ(button->isVisible(), i < tables) << i;
        }
        const auto* add = bar.child<CZunButton>(CZunTableMngTop::kAddTable);
        // The first place without a table. With three tables the switch buttons 0 to 2 show, and
        // the add button must share the x of child kFirstSwitch + 3.
        const auto* nextPlace = bar.child(CZunTableMngTop::kFirstSwitch + tables);
        ASSERT_TRUE(add && nextPlace);
        EXPECT_EQ(add->isVisible(), tables < CZunTableMng::kMaxTables);
        EXPECT_EQ(add->x(), nextPlace->x());
    };
    expectButtons(4);
    EXPECT_FALSE(ShowsPicture("btnTableAdd"));

    CloseOnServer(1);
    Await([] { return TableManager().Tables().size() == 3; });
    expectButtons(3);
    TapPicture("btnTableAdd01");
    Await([] { return TableManager().child(CZunTableMng::kAddTableChooser) != nullptr; });
}

TEST_F(SeveralTablesTest, AHiddenTablesLightShowsItsTurnAndFollowsItWhenAnotherCloses) {
    Open(3);
    const CZunTableMngTop& bar = TableManager().GetMngTop();
    Tap(bar.SwitchButton(1));
    AwaitOwnTurn(*this);
    // It is this table's turn, but the table is in sight, and a light is for hidden tables only.
    EXPECT_FALSE(bar.IsLit(1));
    SubmitCards(*this);
    Tap(bar.SwitchButton(2));
    // The cards have just been submitted, so the light must stay off until the turn comes round
    // again.
    EXPECT_FALSE(bar.IsLit(1));
    Await([&] { return bar.IsLit(1); });
    EXPECT_TRUE(TableManager().Tables()[1]->GetJoinSelf()->Has(JoinFlag::Dealt));

    // Closing table 0 moves the others down by one: the watched table goes from index 2 to 1, and
    // the lit one from 1 to 0. The id proves that the same table stayed in sight.
    const int32_t watched = ActiveTable().TableId();
    CloseOnServer(0);
    Await([] { return TableManager().Tables().size() == 2; });
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(ActiveTable().TableId(), watched);
    EXPECT_TRUE(bar.IsLit(0));
    EXPECT_FALSE(bar.IsLit(1));
}

TEST_F(SeveralTablesTest, ACountdownAtAHiddenTableLightsItsButtonAndLeavesTheCountersAlone) {
    // Both references are kept for the whole test, which goes on changing this seat while another
    // table is in sight.
    server::Table& tournament = SitAtTournamentTable(*this);
    server::Seat& mine = MySeat();
    LetTournamentDeal(*this, true);
    PlayHand(*this);
    // The tournament's other tables play on, and the result stays known until the next deal.
    LetTournamentDeal(*this, false);
    tournament.SetFlag(mine, JoinFlag::WaitingForTables, true);
    CZunLyrTable& hidden = ActiveTable();
    AddTable(*this);
    Await([&] { return !mine.Has(JoinFlag::InHand); });
    tournament.SetFlag(mine, JoinFlag::ResultKnown, true);
    Await([&] { return !hidden.Counter().IsOpen(); });  // it folds away with the round's end
    // The shown table's counter may be open or closed here. What matters is that the countdown
    // elsewhere doesn't change it.
    const bool shownOpen = ActiveTable().Counter().IsOpen();

    LetTournamentDeal(*this, true);
    Await([&] { return TableManager().GetMngTop().IsLit(0); });
    // The count takes away the last round's leftovers once: news of the result that comes during it opens nothing.
    const auto counting = [&] { return hidden.child(CZunLyrTable::kDealCountdown) != nullptr; };
    Await(counting);
    tournament.SetFlag(mine, JoinFlag::ResultKnown, false);
    // Looks once a second for as long as the countdown stands. At most four looks are allowed, so
    // a countdown that never goes fails the test instead of hanging it.
    for (int second = 0; counting(); ++second) {
        ASSERT_LT(second, 4);
        EXPECT_FALSE(hidden.Counter().IsOpen());
        EXPECT_EQ(ActiveTable().Counter().IsOpen(), shownOpen);
        Wait(1);
    }
    Await([&] { return hidden.Counter().IsOpen(); });  // with the new hand's cards
}

TEST_F(SeveralTablesTest, OnlyTheTableInSightClosesTheQuestionBeingAnswered) {
    Open(2);
    AwaitOwnTurn(*this);
    // Open leaves the last table in sight, so index 0 is the hidden one.
    const int32_t hidden = TableManager().Tables().at(0)->TableId();
    TapTableMenu(*this, "btnSetB01");
    Await("退出牌桌后将由系统托管");

    // The message names the hidden table. The wait after it lets the news arrive, or the question
    // would still be there simply because nothing had happened yet.
    Server().Send(Me(*this), WillDealBody{hidden, 5});
    Wait(0.5f);
    EXPECT_TRUE(Shows("退出牌桌后将由系统托管"));
    // Nothing sends the hand's news to the manager, but it keeps to the same rule.
    TableManager().NtfRecvHandCard(hidden);
    Wait(0.1f);
    EXPECT_TRUE(Shows("退出牌桌后将由系统托管"));

    // A new round at the table in sight makes the question stale.
    Server().Send(Me(*this), WillDealBody{ActiveTable().TableId(), 5});
    Await([] { return !Shows("退出牌桌后将由系统托管"); });
    // The question closed without an answer, which must not count as a yes.
    EXPECT_TRUE(Operations(PlayOp::Leave).empty());
}

TEST_F(SeveralTablesTest, ABoxThatOpensUnderTheFingerTakesTheRestOfTheGesture) {
    SitAtTournamentTable(*this);
    AddTable(*this);
    // The tournament's table has a neighbour at index 1, so a swipe to the left could really
    // switch. Without one, the final check would pass whatever happened.
    Tap(TableManager().GetMngTop().SwitchButton(0));
    ASSERT_EQ(Shown(), 0);
    PlayBrokeAtTournamentTable(*this);

    const Point start(760, 250);
    // The finger goes down before the box opens and stays down while it does.
    Press(start);
    Await("游戏币不足");
    // Ten steps of 50 make 500 to the left, well over the 340 that switches tables.
    for (int step = 1; step <= 10; ++step) Move(start - Point(50.f * static_cast<float>(step), 0));
    Release(start - Point(500, 0));
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Shows("游戏币不足"));
}

TEST_F(SeveralTablesTest, QuickChangeLeavesOneTouchableTable) {
    // The second pass builds on the first: it adds a table to the one already changed, so the
    // change is tried with one table and then with two.
    for (const int tables : {1, 2}) {
        tables == 1 ? Open(1) : AddTable(*this);
        const int32_t left = ActiveTable().TableId();
        Tap("快速换桌");
        // The new table takes the place of the one left: same index and same count, but another
        // id.
        EXPECT_EQ(Shown(), tables - 1);
        EXPECT_EQ(TableManager().GetTableNum(), tables);
        EXPECT_NE(ActiveTable().TableId(), left);
        EXPECT_EQ(Stack(), std::vector{StageTag::Tables});
        PlayStreet(*this);
    }
}

TEST_F(SeveralTablesTest, ATableThatClosesDuringASlideLeavesTheOthersInOrder) {
    Open(3);
    Tap(TableManager().GetMngTop().SwitchButton(0));
    // Makes sure that the table closes in mid-slide. Calling Shown here would wait the slide out
    // and miss the case.
    ASSERT_TRUE(ActiveTable().IsSliding());
    CloseOnServer(0);
    Await([] { return TableManager().Tables().size() == 2; });
    EXPECT_EQ(Shown(), 0);
    // Both remaining tables can still be reached by a swipe, in their old order.
    EXPECT_EQ(ShownAfterSwipe({-400, 0}), 1);
}

TEST_F(SeveralTablesTest, LeavingTheLastTableReturnsToTheHall) {
    // With no house players there is no opponent, and the test leaves both tables without a
    // question to answer.
    Server().options.housePlayers = 0;
    JoinTable(*this);
    AddTable(*this);
    TapTableMenu(*this, "btnSetB01");
    Await([] { return TableManager().Tables().size() == 1; });
    EXPECT_EQ(Shown(), 0);
    TapTableMenu(*this, "btnSetB01");
    Await(StageTag::Hall);
    // No seat is left to go back to, so the hall must not offer its continue button.
    EXPECT_FALSE(ShowsAnimation("jixupaiju"));
    JoinTable(*this);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(SeveralTablesTest, TheHallsContinueButtonReturnsToEveryTable) {
    Open(3);
    PlayStreet(*this);
    const Texts rows = ShownRows();
    TapTableMenu(*this, "btnSetHall01");
    Await(StageTag::Hall);
    ASSERT_TRUE(ShowsAnimation("jixupaiju"));

    Tap(Point(530, 175));
    AwaitTable(*this);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ShownRows(), rows);
    // Playing on at table 2, and then at table 0, shows that the tables came back working and not
    // merely drawn.
    PlayStreet(*this);
    Tap(TableManager().GetMngTop().SwitchButton(0));
    EXPECT_EQ(Shown(), 0);
    PlayStreet(*this);
}

TEST_F(SeveralTablesTest, ASeatLeftForTheHallComesBackBesideTheNextTable) {
    Server().options.housePlayers = 1;
    JoinTable(*this);
    const int32_t first = ActiveTable().TableId();
    PlayStreet(*this);
    // Each way starts in the hall and ends at a new table. The lambdas capture nothing, so they
    // fit a plain function pointer and get the game as an argument.
    const struct {
        std::string_view way;
        void (*go)(Driver& game);
    } kWays[] = {
        {"a friend's table, watched",
         [](Driver& game) {
             OpenFriends(game);
             OpenPlayerPopup(game, 0);
             game.Tap("前往旁观");
             game.Await([] { return !FindPictures("btn_watch_normal").empty(); });
             game.Tap(FindPictures("btn_watch_normal").front());
         }},
        {"a seat at another level",
         [](Driver& game) {
             OpenStandardTables(game);
             game.Pace(0.5f);
             game.Tap(engine::kDesignSize.center());
         }},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.way);
        // In the middle of a hand, which the server plays on.
        TapTableMenu(*this, "btnSetHall01");
        Await(StageTag::Hall);
        EXPECT_TRUE(ShowsAnimation("jixupaiju"));
        way.go(*this);
        AwaitTable(*this);
        // One is the table just chosen, the other the first seat. The count is 2 on both passes,
        // so the table watched in the first doesn't come back in the second.
        Await([] { return TableManager().GetTableNum() == 2; });
        EXPECT_EQ(Shown(), 0) << "the table that the player chose stays in sight";
        EXPECT_NE(ActiveTable().TableId(), first);

        // Bringing the first table back into sight also prepares the next pass, which leaves for
        // the hall from there.
        Tap(TableManager().GetMngTop().SwitchButton(1));
        EXPECT_EQ(Shown(), 1);
        EXPECT_EQ(ActiveTable().TableId(), first);
        EXPECT_TRUE(ActiveTable().GetJoinSelf());
    }
    TapTableMenu(*this, "btnSetHall01");
    Await(StageTag::Hall);
    EXPECT_TRUE(ShowsAnimation("jixupaiju"));
}

TEST_F(SeveralTablesTest, TheAddButtonCountsTheTablesThatTheServerHoldsForThePlayer) {
    Open(3);
    const int32_t leftBehind = ActiveTable().TableId();
    TapTableMenu(*this, "btnSetHall01");
    Await(StageTag::Hall);

    // A fourth table, while the answer that would bring the other three back is still to come.
    OpenStandardTables(*this);
    Pace(0.5f);
    // Earlier requests for seats are on record already, so only a count above this one shows that
    // the new tap has arrived.
    const size_t asked = Server().controls.Received<TakeSeatBody>().size();
    Tap(engine::kDesignSize.center());
    Await([&] { return Server().controls.Received<TakeSeatBody>().size() > asked; });
    // Set only after the request for the fourth seat has come in. Any sooner, that request would
    // be ignored too and no table would open.
    Server().controls.ignored = {MessageId::TakeSeat};
    AwaitTable(*this);
    Await([this] { return Server().controls.Received<TakeSeatBody>().back().kind == JoinKind::BackToTable; });
    Server().controls.ignored.clear();
    // The client shows one table while the server holds four, so the missing button can't come
    // from the client's own count.
    ASSERT_EQ(TableManager().GetTableNum(), 1);
    EXPECT_FALSE(ShowsPicture("btnTableAdd"));

    Server().tables.Find(leftBehind)->Close();
    AwaitPicture("btnTableAdd01");
}

TEST_F(SeveralTablesTest, ATableThatClosesWhileTheHallMakesWayLeavesTheHallUsable) {
    TapPicture("txtQuick");
    // Waits for no more than the manager's existence, so that the table closes while the screens
    // are still changing.
    Await([] { return FindTableManager() != nullptr; });
    CloseOnServer(0);
    Await([] { return FindTableManager() == nullptr; });
    Await(StageTag::Hall);
    // Joining again takes taps in the hall, which a leftover block would stop.
    JoinTable(*this);
}

}  // namespace

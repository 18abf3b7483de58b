/*
 * Exercises the carousels of standard, VIP and blood tables: which card is in the middle, what a
 * tap on it asks of the server, and how often the lists are requested. Tables come either from the
 * server's own answers or from a list sent by the test. Where just the request matters, the server
 * is told to ignore it, so that the client stays in the list and is not taken to a table.
 */
#include "engine/services/Audio.h"
#include "model/store/DataStore.h"
#include "screens/lobby/lists/TableLists.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/drive/TableSteps.h"
#include "tools/server/play/Table.h"

namespace drive {
namespace {

constexpr Point kMiddleTable{568, 280};
constexpr int kLowestLevel = 101;
constexpr int kLowestVipLevel = 201;

class TableLists : public LobbyTest {
protected:
    void OpenVipTab() {
        EnterHall(game);
        OpenStandardTables(game);
        game.TapPicture("btn_VIP_table01");
    }
    /// From now on the standard VIP tables are these.
    void Report(std::vector<CZnTrtTbl> tables) {
        // Comes before the sending, since an answer to the tab's regular request would replace the
        // list with the server's own tables.
        Ignore(MessageId::RequestData);
        game.Server().Send(Player(), VipTablesBody{.boardType = CZnBrdType::StandardVip, .tables = std::move(tables)});
        game.Wait(0.1f);
    }
    // An empty name leaves its seat free. Names left out count as empty too, so {"甲桌"} seats one
    // player on seat 0.
    static CZnTrtTbl TableOf(int id, int level, std::array<std::string_view, 3> players) {
        CZnTrtTbl table{id, level};
        for (size_t seat = 0; seat < players.size(); ++seat) {
            if (!players[seat].empty()) table.seats[seat] = {1, 1001, 500, players[seat]};
        }
        return table;
    }
    // The label must be on screen, as FindLabel returns null for a text it does not find.
    static float XOf(std::string_view text) { return FindLabel(text)->worldBounds().center().x; }
};

TEST_F(TableLists, LevelNeedsItsBuyInToTheCoin) {
    EnterHall(game);
    OpenStandardTables(game);
    // Moves from the lowest level, 101, to 102, the level expected in the request below.
    TurnCarousel(game);
    // One coin below the buy-in of 5000: the client refuses by itself and sends nothing.
    SetValue(CZnVType::Coins, 4999);
    game.Tap(kMiddleTable);
    game.Await("游戏币不足 是否充值？");
    EXPECT_TRUE(Received<TakeSeatBody>().empty());
    game.Tap("取 消");
    // The box must be gone before the next tap, or it would still lie over the table.
    game.Await([] { return FindScreen(StageTag::MessageBox) == nullptr; });

    SetValue(CZnVType::Coins, 5000);
    game.Tap(kMiddleTable);
    AwaitTable(game);
    EXPECT_EQ(Received<TakeSeatBody>().at(0).kind, JoinKind::Level);
    EXPECT_EQ(Received<TakeSeatBody>().at(0).targetId, kLowestLevel + 1);
}

TEST_F(TableLists, OpeningAsksForTheVipTablesFirst) {
    EnterHall(game);
    // Entering the hall has already caused requests, so the ones counted here are skipped and
    // those made by opening the list are compared, in their order.
    const size_t before = Received<RequestDataBody>().size();
    OpenStandardTables(game);
    const std::vector<RequestDataBody> requests = Received<RequestDataBody>();
    std::vector<DataSet> asked;
    for (size_t i = before; i < requests.size(); ++i) asked.push_back(requests[i].sets);
    EXPECT_THAT(asked, testing::ElementsAre(DataSet::StandardVipTables, DataSet::PlayersPerLevel));
}

TEST_F(TableLists, OnlyTheTableSwellsUnderTheFinger) {
    EnterHall(game);
    OpenStandardTables(game);
    // Takes the first picture within 100 of the middle card's centre, which leaves out the
    // neighbouring cards.
    const auto widthOf = [](std::string_view picture) {  // on the middle card
        for (const Sprite* sprite : FindPictures(picture)) {
            const Rect bounds = sprite->worldBounds();
            if (std::abs(bounds.center().x - kMiddleTable.x) < 100) return bounds.size.width;
        }
        return 0.f;
    };
    // The card itself shrinks back while it is touched, so the table is measured against the ante's plate.
    const auto tableToPlate = [&] { return widthOf("bkg_paizhuobeijing02") / widthOf("bkg_playbz_dizhu"); };
    const float resting = tableToPlate();

    game.Press(kMiddleTable);
    game.Wait(0.3f);
    EXPECT_NEAR(tableToPlate(), resting * 1.06f, 0.05f);
    // The finger leaves the table before it is lifted, so that the release is no tap on it.
    game.Move({568, 30});
    game.Release({568, 30});
}

// A change of coins under a held finger cancels the gesture, and the carousel settles as the finger's lifting would.
TEST_F(TableLists, ACancelledSwipeTurnsTheCarouselAsARelease) {
    EnterHall(game);
    OpenStandardTables(game);
    // Compares the drawn width with the sprite's own. The centre must lie within 1 of the middle,
    // so a carousel that stopped between two cards gives 0 and fails.
    const auto middleTableScale = [] {
        for (const Sprite* table : FindPictures("bkg_paizhuobeijing02")) {
            const Rect bounds = table->worldBounds();
            if (std::abs(bounds.center().x - kMiddleTable.x) < 1) return bounds.size.width / table->width();
        }
        return 0.f;
    };
    ASSERT_NEAR(middleTableScale(), 1.1f, 0.01f);

    game.Press({880, 480});
    game.Move({700, 480});
    game.Move({500, 480});
    // The change of coins arrives while the finger is still down, after a swipe of 380 to the
    // left.
    SetValue(CZnVType::Coins, 5000);
    game.Wait(0.3f);
    EXPECT_NEAR(middleTableScale(), 1.1f, 0.01f);
    // The late release must not turn the carousel again: the tap below still finds level 102, one
    // card further than at the start.
    game.Release({500, 480});

    Ignore(MessageId::TakeSeat);
    game.Tap(kMiddleTable);
    EXPECT_EQ(Received<TakeSeatBody>().at(0).targetId, kLowestLevel + 1);
}

TEST_F(TableLists, EachTabClicksAsItOpens) {
    EnterHall(game);
    OpenStandardTables(game);
    // The VIP tab clicks for itself and again for the filter of all antes with which it opens.
    const struct {
        std::string_view tab;
        long clicks;
    } kCases[] = {{"btn_VIP_table01", 2}, {"btn_PT_table01", 1}};
    for (const auto& press : kCases) {
        // Emptied before each press, so that the clicks of one tab are not counted for the next.
        engine::audio::takeRecentEffects();
        game.TapPicture(press.tab);
        EXPECT_EQ(std::ranges::count(engine::audio::takeRecentEffects(), "Sound/Click.mp3"), press.clicks) << press.tab;
    }
}

TEST_F(TableLists, OnlineCountIsPolledAndShownNinefold) {
    EnterHall(game);
    OpenStandardTables(game);
    game.Wait(10.2f);
    // One request on opening and two from polling within 10.2 seconds, which fits a period of
    // about five seconds.
    EXPECT_EQ(RequestsFor(DataSet::PlayersPerLevel), 3);

    // The numbers come in pairs of level and count. Level 101 has 4 players and shows 36; the 7 of
    // VIP level 201 would show 63, but its tab is not open.
    game.Server().Send(Player(), IntArrayBody{IntArrayKind::PlayersPerLevel, {kLowestLevel, 4, kLowestVipLevel, 7}});
    game.Await("36", 1);
    EXPECT_FALSE(Shows("63"));
}

TEST_F(TableLists, FilteredVipTableIsJoined) {
    OpenVipTab();
    game.Tap("200");
    game.Tap(kMiddleTable);
    const TakeSeatBody request = Received<TakeSeatBody>().at(0);
    EXPECT_EQ(request.kind, JoinKind::VipTable);
    // The ante is looked up on the server by the requested id, so the filter is checked against
    // the table itself and not its card.
    EXPECT_EQ(game.Server().tables.Find(request.targetId)->Setup().ante, 200);
    AwaitTable(game);
}

TEST_F(TableLists, TwoVipPlayersFaceEachOther) {
    OpenVipTab();
    // Each of the three seats is the empty one once. The two players must still sit on either side
    // of the middle at 568, beyond 400 and 736, which are both 168 away from it.
    const std::array<std::string_view, 3> pairs[] = {{"右座", "左座", ""}, {"左座", "", "右座"}, {"", "左座", "右座"}};
    for (const auto& players : pairs) {
        Report({TableOf(7, kLowestVipLevel, players)});
        EXPECT_LT(XOf("左座"), 400);
        EXPECT_GT(XOf("右座"), 736);
    }
}

TEST_F(TableLists, CarouselKeepsItsCardAndSurvivesAShrinkingList) {
    OpenVipTab();
    const std::vector tables{TableOf(6, 999, {"无级"}), TableOf(7, kLowestVipLevel, {"甲桌"}),
                             TableOf(8, kLowestVipLevel, {"乙桌"})};
    Report(tables);
    EXPECT_NEAR(XOf("甲桌"), 568, 2) << "the table of an unknown level is left out";
    TurnCarousel(game);
    // The same list arriving again must not throw the carousel back to its first card.
    Report(tables);
    EXPECT_NEAR(XOf("乙桌"), 568, 2);

    for (int card = 0; card < 6; ++card) TurnCarousel(game);
    // The carousel stands far along when the reported tables vanish. It must end on a card that
    // exists: the tap asks for level 205, which is 201 + 4.
    Report({});
    // Enough coins that no buy-in stops the tap from sending its request.
    SetValue(CZnVType::Coins, 1000000);
    Ignore(MessageId::TakeSeat);
    game.Tap(kMiddleTable);
    EXPECT_EQ(Received<TakeSeatBody>().at(0).targetId, kLowestVipLevel + 4);
}

TEST_F(TableLists, DissolvedVipTableIsNotAskedFor) {
    OpenVipTab();
    // Empties the client's store while the card is still drawn, so the tap meets a table that no
    // longer exists.
    g_pDTMng->vipTables.clear();
    game.Tap(kMiddleTable);
    EXPECT_TRUE(Shows("贵宾桌已解散"));
    EXPECT_TRUE(Received<TakeSeatBody>().empty());
}

TEST_F(TableLists, VipTabRefreshesOnlyWhileItShows) {
    OpenVipTab();
    game.Tap("5000");
    const size_t filtered = FindPictures("bkg_beijingVip").size();
    const long before = RequestsFor(DataSet::StandardVipTables);
    // Emptied here and read again after both waits, so a sound from any refresh in those 31
    // seconds would be noticed.
    engine::audio::takeRecentEffects();
    game.Wait(11);
    EXPECT_EQ(RequestsFor(DataSet::StandardVipTables), before + 2);
    // Unanswered, the tab asks once more; then only the refresh of every half minute asks. It keeps the chosen
    // ante, and nobody hears it.
    Ignore(MessageId::RequestData);
    game.Wait(20);
    // The silent 20 seconds add two requests to the two before: the repeated one and the
    // half-minute refresh.
    EXPECT_EQ(RequestsFor(DataSet::StandardVipTables), before + 4);
    EXPECT_TRUE(engine::audio::takeRecentEffects().empty());
    EXPECT_FALSE(ShowsPicture("btn_playcardRed02"));
    EXPECT_TRUE(ShowsPicture("btn_playcardbz02"));
    EXPECT_EQ(FindPictures("bkg_beijingVip").size(), filtered);

    game.TapPicture("btn_PT_table01");
    const long after = RequestsFor(DataSet::StandardVipTables);
    // Longer than the half minute between refreshes, so a timer still running behind the other tab
    // would show itself.
    game.Wait(31);
    EXPECT_EQ(RequestsFor(DataSet::StandardVipTables), after);
    EXPECT_FALSE(Shows("全   部"));
}

TEST_F(TableLists, BloodListOpenedAtATableAsksForAFurtherSeat) {
    EnterHall(game);
    // Without an answer the list stays open, so that the notice and the request can be checked.
    Ignore(MessageId::TakeSeat);
    // Opened directly and marked as being at a table, which makes the tap ask for an additional
    // seat, AddVipTable, where the lobby's VIP list asks for VipTable.
    CZunLyrPlayBlood2::create2()->inTable = true;
    game.Wait(0.2f);  // for the VIP tables, from the server
    game.Tap(kMiddleTable);
    EXPECT_TRUE(Shows("正在进入血战贵宾桌 ..."));
    EXPECT_EQ(Received<TakeSeatBody>().at(0).kind, JoinKind::AddVipTable);
}

}  // namespace
}  // namespace drive

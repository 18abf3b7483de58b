/*
 * Checks the panels around the table: mostly the card counter, then the seat plates, the
 * information panel and the activity figure. The tests steer the server's table or change the
 * client's own model, then read the result from the pictures and texts on screen. A change made on
 * the server reaches the client later, so a test waits for it before going on.
 */
#include "GavoUtil/Clock.h"
#include "screens/table/panels/CardCounter.h"
#include "tests/table/TableTest.h"
#include "tools/server/World.h"

namespace {

using namespace drive;

class PanelsTest : public TableTest {
protected:
    static CZunLyrRightCard& Counter() { return ActiveTable().Counter(); }

    /// The count that is drawn for a suit, read from its digit pictures.
    static int ShownCount(CCrdGrp suit) {
        int count = 0;
        for (const engine::Sprite* digit : FindPictures("N007_")) {
            const float fromTop = Counter().worldBounds().top() - digit->worldBounds().center().y;
            if (static_cast<int>(fromTop - 15) / 39 + 1 != static_cast<int>(suit)) continue;
            for (int value = 0; value <= 9; ++value) {
                if (std::ranges::count(FindPictures("N007_" + std::to_string(value)), digit))
                    count = 10 * count + value;
            }
        }
        return count;
    }
};

TEST_F(PanelsTest, TheCounterDimsEachSeenCardOnce) {
    Deal({kFlush, kFoul});
    for (int street = 0; street < 4; ++street) {
        PlayStreet(*this);
        std::vector<CZnCard> seen = server::ParseCards(kFlush);
        // The own cards seen are 5, 8, 11 and 14 after the four streets. The discards are among
        // them, since the player has seen those too.
        seen.resize(5 + 3 * street);
        for (const std::string& row : ShownRows(CZnSeatId::Left)) {
            for (const CZnCard& card : server::ParseCards(row)) seen.push_back(card);
        }
        for (const CZnCard& card : seen) EXPECT_FALSE(Counter().IsLit(card));
        for (const CCrdGrp suit : {CCrdGrp::Spade, CCrdGrp::Heart, CCrdGrp::Club, CCrdGrp::Diamond}) {
            EXPECT_EQ(ShownCount(suit), 13 - std::ranges::count(seen, suit, &CZnCard::suit)) << street;
        }
    }

    ActiveTable().GetJoinSelf()->discards.push_back({CCrdGrp::Spade, 113});  // would be the heart king's tag
    ActiveTable().GetJoinSelf()->discards.push_back({CCrdGrp{9}, 5});
    const int hearts = ShownCount(CCrdGrp::Heart);
    // Judge counts again from the model. A rank of 113 or a suit of 9 must be passed over, and not
    // be taken for some other card or reach outside the four suits.
    Counter().Judge();
    EXPECT_EQ(ShownCount(CCrdGrp::Heart), hearts);
}

TEST_F(PanelsTest, TheCounterFoldsForTheResultAndStaysFoldedByThePlayer) {
    Deal({kFlush, kFoul});
    PlayHand(*this);
    Await([] { return !Counter().IsOpen(); });
    // The folded counter's tab is here, at 1120, and the open one's at 800. During the result the
    // tab does not open it.
    Tap({1120, 200});
    EXPECT_FALSE(Counter().IsOpen());

    AwaitOwnTurn(*this);
    EXPECT_TRUE(Counter().IsOpen());
    // Folded by hand, unlike by the result, the counter must not open again at the next own turn.
    Tap({800, 200});
    PlayStreet(*this);
    AwaitOwnTurn(*this);
    EXPECT_FALSE(ShowsPicture("bkg_jipaiqi_number_07"));
    Tap({1120, 200});
    AwaitPicture("bkg_jipaiqi_number_07");
}

TEST_F(PanelsTest, ATabPressedDuringARestIdlesUntilTheCounterOpensByItself) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    ServerTable(*this).SetFlag(MySeat(), JoinFlag::Resting, true);
    // The flag is set on the server; a tap before the client has it would find an ordinary open
    // counter.
    Await([] { return ActiveTable().GetJoinSelf()->Has(JoinFlag::Resting); });
    Tap({800, 200});
    ServerTable(*this).SetFlag(MySeat(), JoinFlag::Resting, false);
    Await([] { return Counter().IsOpen(); });
    // Await returns as soon as IsOpen turns true, so this tap meets the counter at the very start
    // of its opening and must not fold it.
    Tap({800, 200});
    Wait(0.4f);
    EXPECT_TRUE(Counter().IsOpen());
}

TEST_F(PanelsTest, ASecondJoinReplyLeavesOneLiveCounter) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    // Sends the table to a player who is already sitting at it, so the client has to replace its
    // layers and not add to them.
    ServerTable(*this).ShowTo(Me(*this));
    Wait(0.2f);
    EXPECT_EQ(Visible<CZunLyrRightCard>().size(), 1u);
    PlayStreet(*this);
    AwaitOwnTurn(*this);
    EXPECT_EQ(ShownCount(CCrdGrp::Heart), 11);  // the neighbour's eight, and the king in the hand
}

TEST_F(PanelsTest, SeatPlatesShowNamesAsTyped) {
    // The names are changed before the player joins, so the plates are built with them. The prefix
    // looks like a colour code and a picture code; both must stay plain text, hence no
    // imgExpression.
    for (server::Account* house : server::HousePlayers(Server())) house->nickname = "{0xFF0000}#3#" + house->nickname;
    JoinTable(*this);
    const auto marked = [] {
        return std::ranges::count_if(drive::Texts(),
                                     [](const std::string& text) { return text.starts_with("{0xFF0000}#3#"); });
    };
    Await([&] { return marked() == 2; });
    EXPECT_TRUE(FindPictures("imgExpression").empty());
}

TEST_F(PanelsTest, TheInformationPanelTellsTheTimePlayed) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    // 307 seconds are 5 minutes and 7 seconds. The text stops after the tens digit of the seconds,
    // so the check still holds if up to two seconds pass before the panel is drawn.
    for (const auto& [seconds, text] : {std::pair{307, "05分0"}, {3600, "1小时00分"}}) {
        ActiveTable().GetJoinSelf()->roundValue = static_cast<int32_t>(GetCurTM() - seconds);
        Tap("牌桌详情");
        AwaitPanel(CZunLyrTable::kTableInformation);
        EXPECT_TRUE(Shows(text) && Shows("最大牌型"));
        TapPicture("btn_BackNew");
        // The old panel has to be gone, or its texts could answer for the next one.
        Await([] { return !Shows("最大牌型"); });
    }
}

TEST_F(PanelsTest, TheActivityFigureOpensTheActivities) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    Tap(engine::Point(325 + 28, 4 + 32));
    Await(StageTag::Activities);
}

}  // namespace

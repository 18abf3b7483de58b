/*
 * Checks the list of past rounds at two levels. The plain tests feed bare round numbers to
 * AddEmptyHis and read back the page numbers. The fixture tests drive the running client: they
 * play hands or push records into g_pDTMng->history, open the list from the own card and turn its
 * pages. The list opens at the latest round, so these tests read backwards from the last page.
 */
#include <climits>

#include "model/store/DataStore.h"
#include "screens/table/cards/CardSlot.h"
#include "screens/table/history/HistoryPages.h"
#include "screens/table/history/PlayedHand.h"
#include "tests/table/TableTest.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/Settling.h"

namespace {

using namespace drive;
using testing::ElementsAre;

constexpr int32_t kMe = 7;

// A foreign record numbered 99 comes first in each round, so code that took the first record
// instead of the one of kMe would show up as 99.
std::vector<RoundHistory> RoundsNumbered(std::initializer_list<int32_t> numbers) {
    std::vector<RoundHistory> rounds;
    for (const int32_t number : numbers) {
        rounds.push_back({{.accountId = 1, .seatRound = 99, .roundId = 99}, {.accountId = kMe, .seatRound = number}});
    }
    return rounds;
}

/// An empty page's number is negated.
std::vector<int32_t> PagesFor(std::initializer_list<int32_t> numbers) {
    const std::vector<RoundHistory> rounds = RoundsNumbered(numbers);
    std::vector<int32_t> pages;
    for (const HistoryPage& page : AddEmptyHis(rounds, kMe)) pages.push_back(page.round ? page.number : -page.number);
    return pages;
}

TEST(HistoryPagesTest, GapsGetEmptyPagesUpToALimit) {
    // Rounds 3 and 4 are missing between 2 and 5, so each gets an empty page.
    EXPECT_THAT(PagesFor({1, 2, 5}), ElementsAre(1, 2, -3, -4, 5));
    // Numbering starts at 1, which gives the empty page 1 before 2. The repeated 2, the 0 and
    // INT_MIN do not rise above the last number and add nothing.
    EXPECT_THAT(PagesFor({2, 2, 0, INT_MIN}), ElementsAre(-1, 2));
    const std::vector<int32_t> pages = PagesFor({1, INT_MAX, 3});
    // Pages 1 and INT_MAX leave 1000 empty ones for the huge gap. The 3 comes after a higher
    // number and is dropped.
    EXPECT_EQ(pages.size(), 1002u);
    EXPECT_EQ(pages.back(), INT_MAX);
    // Account 8 has no record in this round, so the number comes from the first record, 99, and
    // not from the 4 of kMe.
    EXPECT_EQ(GetMyJnRound(RoundsNumbered({4}).front(), kMe + 1), 99);
}

class HistoryTest : public TableTest {
protected:
    static constexpr engine::Point kPrevious{88, 302};
    static constexpr engine::Point kNext{1047, 302};

    void OpenList() {
        OpenOwnCard(*this);
        Tap("历史牌局");
        Await(StageTag::HistoryList);
    }
    void LogInAgain() {
        Restart();
        EnterHall(*this);
    }
    void Turn(engine::Point button) {
        Tap(button);
        AwaitScrollingStopped(*this, 0);
    }

    /// The own cards on the page that shows: the rows from the top, then the discards.
    static std::string OwnCards() {
        std::vector<CZnCard> cards;
        for (const CZunCardNd* slot : Visible<CZunCardNd>()) {
            // The own cards lie in a layer that is scaled up, which tells them from the other
            // players' cards on the same page.
            if (dynamic_cast<CZunLyrPokerHis*>(slot->parent()) && slot->parent()->scaleX() > 1)
                cards.push_back(slot->Card());
        }
        return CardsText(cards);
    }
};

TEST_F(HistoryTest, RoundsOutliveARestartUntilTheyAreCleared) {
    Deal({kFlush, kFoul});
    // The second hand swaps the decks: the first is won with kFlush, the second lost with kFoul.
    Server().controls.StackDeck({kFoul, kFlush});
    Tap("历史记录");
    Await(StageTag::HandHistory);
    EXPECT_TRUE(Shows("当前还没有历史记录！"));
    TapPicture("btn_BackNew");
    Await([this] { return !IsOpen(StageTag::HandHistory); });
    PlayHand(*this);
    PlayHand(*this);
    ServerTable(*this).Leave(Me(*this));
    Await(StageTag::Hall);

    const std::string account = Launch().account;
    Launch().account = "somebody-else";
    LogInAgain();
    // The history belongs to the account, so another one on the same device starts with none.
    EXPECT_TRUE(g_pDTMng->history.empty());

    Launch().account = account;
    LogInAgain();
    OpenList();
    Tap("历史时间：");
    EXPECT_THAT(OwnCards(), testing::HasSubstr("Td 8h 7d 4c 2c"));
    EXPECT_TRUE(ShowsPicture("Bkg_lose") && ShowsPicture("N009_-"));
    Turn(kNext);
    EXPECT_TRUE(Shows("已经是最后一页了哦！"));
    Turn(kPrevious);
    EXPECT_EQ(OwnCards(), "Qd 6d 5c Kh Kd 9h 9d 7h As Js 8s 4s 2s 2d 3c 3d 4h");
    EXPECT_TRUE(ShowsPicture("Bkg_Win") && ShowsPicture("imgBust") && Shows("+4"));
    Turn(kPrevious);
    EXPECT_TRUE(Shows("已经是第一页了哦！"));

    TapPicture("btn_BackNew");
    Tap("全部清除");
    Tap("确 认");
    EXPECT_TRUE(Shows("当前没有可查看的牌局记录！"));
    // Logging in reads the stored history again, so this fails if clearing emptied only the list
    // in memory.
    LogInAgain();
    EXPECT_TRUE(g_pDTMng->history.empty());
}

TEST_F(HistoryTest, MarksFollowTheRecord) {
    const auto record = [&](int32_t round, size_t cards) {
        CZunJoinHis own{.cards = server::ParseCards(kFlush), .accountId = Me(*this).id, .seatRound = round};
        own.seat = CZnSeatId::Bottom;
        own.cards.resize(cards);
        return RoundHistory{own};
    };
    // Round 2 is left out and gets an empty page. From the back the pages are 4 with 14 cards, 3
    // with 17, the unsaved 2, and 1 without cards.
    g_pDTMng->history.push_back({.tableId = 1, .rounds = {record(1, 0), record(3, 17), record(4, 14)}});
    OpenList();
    Tap("历史时间：");
    EXPECT_TRUE(ShowsPicture("imgAnti.png"));
    Turn(kPrevious);
    EXPECT_FALSE(ShowsPicture("imgAnti.png"));
    Turn(kPrevious);
    EXPECT_TRUE(Shows("本局牌局记录未保存"));
    Turn(kPrevious);
    EXPECT_TRUE(ShowsPicture("txtWaitNext"));
    EXPECT_FALSE(ShowsPicture("imgAbandon"));
}

}  // namespace

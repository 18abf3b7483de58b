/*
 * Plays the fantasy land board, where a large hand is laid out in three rows at once, and compares
 * the layer, the seat behind it and the server. Cards are raised by taps or by a made-hand button
 * and then put down with a row button, or they are dragged. The layer keeps the seat's draft up to
 * date, so the board outlives the layer when it is swiped away. Confirming sends one message with
 * the whole board; if the time runs out, the server plays the arrangement by itself.
 */
#include "GavoCtrl/Button.h"
#include "screens/table/cards/CardSlot.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "tests/table/TableTest.h"
#include "tools/drive/FantasySteps.h"
#include "tools/drive/Settling.h"

namespace {

using namespace drive;
using testing::ElementsAre;
using enum RowId;

class FantasyLandTest : public TableTest {
protected:
    /// A royal flush, two threes of a kind and a pair.
    static constexpr std::string_view kSixteen = "As Ks Qs Js Ts 9h 9d 9c 4h 4d 4c 7h 7d 6c 3c 2d";

    static Texts BoardRows() { return {FantasyCards(Top), FantasyCards(Middle), FantasyCards(Bottom)}; }

    /// The made hands whose buttons are lit, strongest first.
    static std::vector<CCrdPoker> Makeable() {
        // Codes run from 1, the strongest, to HighCard, and each button's tag is the base plus its
        // code.
        std::vector<CCrdPoker> hands;
        for (int code = 1; code <= static_cast<int>(CCrdPoker::HighCard); ++code) {
            if (ShownFantasyLayer()->child<CZunButton>(CZunLyrAnti::kMadeHandTags + code)->IsEnable()) {
                hands.push_back(CCrdPoker{code});
            }
        }
        return hands;
    }

    void DragTo(std::string_view card, engine::Point to) {
        Drag(PointOfFantasyCard(card), to);
        // Positions are looked up afresh for the next drag, so the cards must have come to rest.
        Await(CardsAreStill);
    }
    size_t PicksReceived() { return Server().controls.Received<PickBody>().size(); }
};

TEST_F(FantasyLandTest, QueensOnTopEarnFourteenCards) {
    // Five cards come first and then three for each street; the second text is the neighbour's
    // hand.
    Deal({"As Js 8s 4s 2s  Kh Kd 2d  9h 9d 3c  Qh 5c 3d  Qd 6d 4h", kFoul});
    for (int street = 0; street < 3; ++street) PlayStreet(*this);
    // The first queen goes on top and the 3d is left over. The last street brings Qd, the other
    // half of the pair.
    PlayStreet(*this, {"Qh", "5c", ""});
    PlayStreet(*this);
    AwaitFantasyLayer(*this);
    EXPECT_EQ(server::ParseCards(FantasyCards(kHandRow)).size(), 14u);
    // The neighbour plays on, and his cards appear beside the board.
    Await([] { return FindPictures("Cards/one_").size() > 14; });
}

TEST_F(FantasyLandTest, SuggestionsLeadToThirteenCardsOnTheServer) {
    using enum CCrdPoker;
    EnterFantasyLand(*this, kSixteen);
    // No rank occurs four times among the sixteen cards.
    EXPECT_THAT(Makeable(), testing::AllOf(testing::Contains(RoyalFlush), testing::Contains(FullHouse),
                                           testing::Not(testing::Contains(FourKind))));
    Tap("皇家同花顺");
    Tap("尾 道");
    // With the spades gone, four clubs and four diamonds are the longest suits, so no flush is
    // left.
    EXPECT_THAT(Makeable(), ElementsAre(FullHouse, ThreeKind, OnePair, HighCard));

    Tap("三条");
    const std::string first = RaisedFantasyCards();
    EXPECT_THAT(first, testing::StartsWith("9h 9c 9d"));
    // Repeated taps go round the possible hands: the nines, the fours, then the nines again.
    Tap("三条");
    EXPECT_THAT(RaisedFantasyCards(), testing::HasSubstr("4h 4c 4d"));
    Tap("三条");
    EXPECT_EQ(RaisedFantasyCards(), first);

    // Switches the hand from rank order to suit order: hearts, clubs, diamonds.
    TapPicture("btnFantasyImg02");
    EXPECT_EQ(FantasyCards(kHandRow), "9h 7h 4h 9c 6c 4c 3c 9d 7d 4d 2d");
    PlaceFantasyCards(*this, "9h 9d 9c 7h 7d", Middle);
    EXPECT_EQ(RaisedFantasyCards(), "4h 4c 4d");  // the proposal for the top
    Tap("头 道");
    EXPECT_TRUE(FindLabel("49"));  // 12 for the fours, 12 for the full house, 25 for the royal flush

    // Read before confirming, because the layer is gone once the round is over.
    const Texts arranged = BoardRows();
    Tap("确 认");
    AwaitRoundOver(*this);
    // Compared without regard to the order of cards within a row.
    for (size_t row = 0; row < kRowCount; ++row) {
        EXPECT_THAT(server::ParseCards(ServerRows()[row]),
                    testing::UnorderedElementsAreArray(server::ParseCards(arranged[row])));
    }
    EXPECT_EQ(PicksReceived(), 1u);
    EXPECT_FALSE(ActiveTable().child(CZunLyrTable::kFantasyBoard));
}

TEST_F(FantasyLandTest, AConfirmedBoardGoesOnceAndIsNotBuiltAfresh) {
    EnterFantasyLand(*this, kSixteen);
    // Unanswered, the board is never revealed, and the table's "确 定" stays in sight.
    Server().controls.ignored.insert(MessageId::Pick);
    Tap("自动摆牌");
    const Texts arranged = BoardRows();
    Tap("确 认");
    Await([] { return !ShownFantasyLayer(); });
    // The table's own button must not send the board a second time.
    Tap("确 定");
    EXPECT_EQ(PicksReceived(), 1u);

    TapPicture("A_imgFantasy");
    AwaitFantasyLayer(*this);
    // The reopened layer shows the board as confirmed, not a new arrangement.
    EXPECT_EQ(BoardRows(), arranged);
    EXPECT_EQ(PicksReceived(), 1u);
}

TEST_F(FantasyLandTest, ARowButtonStartsTheMadeHandsAfresh) {
    EnterFantasyLand(*this, kSixteen);
    Tap("三条");
    const std::string first = RaisedFantasyCards();
    TapFantasyCards(*this, first);  // all lowered again
    // Nothing is raised, so no card is placed, but the round of suggestions starts over. Without
    // that the next tap would offer the fours.
    Tap("头 道");
    EXPECT_EQ(FantasyCards(Top), "");
    Tap("三条");
    EXPECT_EQ(RaisedFantasyCards(), first);
}

TEST_F(FantasyLandTest, WhatIsWrongIsRefusedOrShown) {
    EnterFantasyLand(*this, kSixteen);
    // The top row holds three cards, so four are refused as a whole and stay raised.
    PlaceFantasyCards(*this, "As Ks Qs Js", Top);
    EXPECT_TRUE(Shows("最多可选择三张牌"));
    EXPECT_EQ(FantasyCards(Top), "");

    // Joins the four cards still raised, which makes the royal flush in the middle.
    PlaceFantasyCards(*this, "Ts", Middle);
    Tap("自动摆牌");
    // The automatic arrangement keeps the middle row and fills the others. The bottom's full house
    // is weaker than the royal flush above it, so the board is marked as foul.
    EXPECT_THAT(BoardRows(), ElementsAre("6c 4h 4c", "As Ks Qs Js Ts", "9h 9c 9d 7h 7d"));
    EXPECT_TRUE(Shows("倒配"));

    TapFantasyCards(*this, "6c");  // back into the hand
    // With twelve cards placed the board is incomplete, and the mark goes.
    EXPECT_FALSE(Shows("倒配"));
    Tap("确 认");
    EXPECT_TRUE(Shows("请布置十三张牌"));
    EXPECT_EQ(PicksReceived(), 0u);
}

TEST_F(FantasyLandTest, TheAutomaticArrangementIsWhatTheServerPlaysWhenTheTimeRunsOut) {
    EnterFantasyLand(*this, kSixteen);
    Tap("自动摆牌");
    const Texts arranged = BoardRows();
    EXPECT_THAT(arranged, ElementsAre("6c 4h 4c", "9h 9c 9d 7h 7d", "As Ks Qs Js Ts"));
    EXPECT_EQ(MySeat().draft.size(), kPlacedCardCount);
    EXPECT_EQ(ShownRows(), arranged);  // on the seat behind the board

    constexpr float kFantasySeconds = 140;
    // Ten seconds beyond the time allowed, for the server to end the round.
    Await([] { return ActiveTable().HasSettlement(); }, kFantasySeconds + 10);
    // The client sent nothing, so the rows compared below are the server's own.
    EXPECT_EQ(PicksReceived(), 0u);
    for (size_t row = 0; row < kRowCount; ++row) {
        EXPECT_THAT(server::ParseCards(ServerRows()[row]),
                    testing::UnorderedElementsAreArray(server::ParseCards(arranged[row])));
    }
}

TEST_F(FantasyLandTest, CardsAreDraggedSwappedAndTakenBack) {
    EnterFantasyLand(*this, kSixteen);
    // The two points lie in the bottom and the top row.
    DragTo("2d", {720, 270});
    DragTo("3c", {720, 270});
    DragTo("9h", {500, 480});
    EXPECT_THAT(BoardRows(), ElementsAre("9h", "", "2d 3c"));
    // Dropped on a placed card, a card from the hand takes its place and sends it back to the
    // hand.
    DragTo("As", PointOfFantasyCard("2d"));
    // Between two rows the cards change places.
    DragTo("9h", PointOfFantasyCard("3c"));
    EXPECT_THAT(BoardRows(), ElementsAre("3c", "", "As 9h"));
    // A drop in the hand's area takes the card off the board.
    DragTo("As", {150, 560});
    EXPECT_THAT(BoardRows(), ElementsAre("3c", "", "9h"));
    EXPECT_EQ(MySeat().draft.size(), 2u);

    // Three more do not fit beside the one on top, so they replace it.
    PlaceFantasyCards(*this, "4h 4c 4d", Top);
    EXPECT_EQ(FantasyCards(Top), "4h 4c 4d");
    // Touches the top row's clear button, which returns its three cards to the hand.
    Tap({337, 482});
    EXPECT_THAT(BoardRows(), ElementsAre("", "", "9h"));
    EXPECT_EQ(MySeat().draft.size(), 1u);
}

TEST_F(FantasyLandTest, InSuitOrderNothingIsLeftOutOrOfferedTwice) {
    // Spades, hearts and clubs have five cards each, so three flushes are possible; the Ad is the
    // single diamond.
    EnterFantasyLand(*this, "2s 3s 5s 8s 9s 2h 4h 6h 9h Th 3c 4c 7c Jc Qc Ad");
    TapPicture("btnFantasyImg02");
    Tap("同花");
    const std::string placed = RaisedFantasyCards();
    Tap("尾 道");
    Tap("同花");
    EXPECT_EQ(server::ParseCards(RaisedFantasyCards()).size(), 5u);
    // The flush now in the bottom row must not be offered again.
    EXPECT_NE(RaisedFantasyCards(), placed);

    Tap({337, 284});
    Tap("自动摆牌");
    // The Ad stands last in suit order and must still be taken into account.
    EXPECT_THAT(FantasyCards(Bottom), testing::StartsWith("Ad Qc Jc Th"));
}

TEST_F(FantasyLandTest, SwipedAwayItShowsOnTheSeatAndComesBackUnchanged) {
    EnterFantasyLand(*this, kSixteen);
    PlaceFantasyCards(*this, "9h 9d", Middle);
    const std::string hand = FantasyCards(kHandRow);
    // A swipe of 200 is too short, and the layer springs back; the one of 600 below sends it away.
    Drag({900, 560}, {700, 560});
    EXPECT_EQ(ShownFantasyLayer()->x(), 0);

    Drag({900, 560}, {300, 560});
    Await([] { return !ShownFantasyLayer(); });
    // The unfinished row shows on the seat while the layer is away.
    EXPECT_EQ(CardsIn(Middle), "9h 9d");
    EXPECT_TRUE(Shows("牌桌详情"));

    TapPicture("A_imgFantasy");
    AwaitFantasyLayer(*this);
    EXPECT_THAT(BoardRows(), ElementsAre("", "9h 9d", ""));
    EXPECT_EQ(FantasyCards(kHandRow), hand);
}

TEST_F(FantasyLandTest, EarningItAtTheTableInSightGlowsBeforeTheRoundsOutcome) {
    Deal({"As Js 8s 4s 2s  Kh Kd 2d  9h 9d 3c  Qh 5c 3d  Qd 6d 4h", kFoul});
    for (int street = 0; street < 3; ++street) PlayStreet(*this);
    PlayStreet(*this, {"Qh", "5c", ""});
    PlayStreet(*this);
    AwaitRoundOver(*this);
    // The glow has to appear while the outcome is still hidden.
    EXPECT_TRUE(Until([] { return ShowsPicture("A_bkgFantasyW") && !ShowsPicture("Bkg_Win"); }, 1.5f));
    // The outcome stays away for one more second and then appears within the next.
    EXPECT_FALSE(Until([] { return ShowsPicture("Bkg_Win"); }, 1));
    EXPECT_TRUE(Until([] { return ShowsPicture("Bkg_Win"); }, 1));
}

}  // namespace

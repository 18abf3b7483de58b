// Placing the own cards.

#include <array>

#include "tests/table/TableTest.h"

namespace {

using namespace drive;
using PlacingTest = TableTest;

// A point off all rows and cards: a card dropped here goes back to where it belongs, and a tap
// here hits nothing but the table.
constexpr engine::Point kBareFelt{190, 180};

TEST_F(PlacingTest, TheServerReceivesTheLayoutShownAfterDraggingAndSwapping) {
    // The first five cards are the opening street, and each group of three after them is one later
    // street, of which two cards are placed and the third is discarded.
    Deal({"As Js 8s 9h 9d  4s 9c 2d  2s 7h 3c  Kd 6c 3d  6d 5h 4h", ""});
    const auto submitAndExpect = [this](const Texts& rows) {
        EXPECT_EQ(ShownRows(), rows);
        SubmitCards(*this);
        EXPECT_EQ(ServerRows(), rows);
        EXPECT_EQ(ShownRows(), rows);
    };

    AwaitOwnTurn(*this);
    // The opening five already lie in the bottom row, so they can be confirmed at once and there
    // is nothing to place automatically.
    EXPECT_TRUE(Shows("确 定"));
    EXPECT_FALSE(MayAutoPlace());
    DragCard(*this, "Js", RowId::Middle);
    DragCard(*this, "9d", RowId::Middle);
    // Dropping one card on another exchanges them: 9h joins 9d in the middle, and Js goes to the
    // bottom row.
    Drag(PointOfCard("9h"), PointOfCard("Js"));
    submitAndExpect({"", "9h 9d", "As 8s Js"});

    AwaitOwnTurn(*this);
    DragCard(*this, "2d", RowId::Bottom);
    // Only one of the two cards is placed so far, so there is nothing to confirm yet.
    EXPECT_FALSE(Shows("确 定"));
    DragCard(*this, "9c", RowId::Top);
    DragCard(*this, "9c", RowId::Middle);
    // The hand card 4s takes the slot of 2d, and 2d returns to the hand. Two cards are still
    // placed, and 2d becomes the discard.
    Drag(PointOfCard("4s"), PointOfCard("2d"));
    EXPECT_EQ(CardsIn(kHandRow), "2d");
    submitAndExpect({"", "9h 9d 9c", "As 8s Js 4s"});

    PlayStreet(*this, {"", "7h", "2s"});
    PlayStreet(*this, {"6c", "Kd", ""});
    PlayStreet(*this, {"5h 6d", "", ""});
    // The finished rows are put in order, matching cards first and then by rank: the middle was
    // filled as 9h 9d 9c 7h Kd and now reads 9h 9d 9c Kd 7h.
    EXPECT_EQ(ServerRows(), (Texts{"6c 6d 5h", "9h 9d 9c Kd 7h", "As Js 8s 4s 2s"}));
    EXPECT_EQ(ShownRows(), ServerRows());
    EXPECT_EQ(CardsText(MySeat().hand.Discards()), "2d 3c 3d 4h");
    // One final placement for each of the five streets; the reports sent while dragging have a
    // type of their own.
    EXPECT_EQ(Server().controls.Received<PickBody>().size(), 5u);
}

TEST_F(PlacingTest, ACardFollowsTheFingerExactlyAndLightsItsTarget) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    const engine::Point home = PointOfCard("8s");
    // The card is gripped off its centre. It has to keep this distance from the finger, so with
    // the finger at overTop + grip its place is exactly that of slot 1.
    const engine::Point grip(20, -30);
    const engine::Point overTop = PointOfSlot(RowId::Top, 1);
    const CZunCardNd& lifted = *SeatAt().GetPokerNd(RowId::Bottom).GetCardNd(2);
    ASSERT_EQ(CardsText(std::array{lifted.Card()}), "8s");
    const engine::Rect place = SeatAt().GetPokerNd(RowId::Top).GetCardNd(1)->worldBounds();
    Press(home + grip);
    Move(overTop + grip);
    // Lifted, the card grows from the corner that follows the finger.
    Wait(0.2f);
    EXPECT_NEAR(lifted.worldBounds().origin.x, place.origin.x, 0.01);
    EXPECT_NEAR(lifted.worldBounds().origin.y, place.origin.y, 0.01);
    EXPECT_NEAR(lifted.worldBounds().size.width, 1.2f * place.size.width, 0.01);
    ASSERT_EQ(FindPictures("paidi_texiao01").size(), 1u);
    // The card hangs over slot 1, but the light is on slot 0, the first free one of the row, where
    // the card would land.
    EXPECT_NEAR(FindPictures("paidi_texiao01")[0]->worldBounds().center().x, PointOfSlot(RowId::Top, 0).x, 0.01);

    Move(kBareFelt);
    EXPECT_FALSE(ShowsPicture("paidi_texiao01"));
    Release(kBareFelt);
    Await([&] { return PointOfCard("8s") == home; });
}

TEST_F(PlacingTest, OnlyTwoCardsOfAStreetMoveAndARefusedSubmitChangesNothing) {
    Deal({kFlush, kFoul});
    PlayStreet(*this);
    AwaitOwnTurn(*this);

    // Cards of an earlier street are fixed. As cannot leave its row, and Kh cannot change places
    // with Js.
    Drag(PointOfCard("As"), PointOfSlot(RowId::Top, 0));
    Drag(PointOfCard("Kh"), PointOfCard("Js"));
    Drag(PointOfCard("Kh"), kBareFelt);
    EXPECT_EQ(ShownRows(), (Texts{"", "", "As Js 8s 4s 2s"}));
    EXPECT_EQ(CardsIn(kHandRow), "Kh Kd 2d");

    DragCard(*this, "Kh", RowId::Middle);
    DragCard(*this, "2d", RowId::Top);
    DragCard(*this, "Kd", RowId::Middle);
    EXPECT_TRUE(Shows("布牌数量已达上限，不能继续摆牌"));
    EXPECT_EQ(CardsIn(kHandRow), "Kd");

    // A card of this street may be taken back. It joins the end of the hand, behind Kd.
    Drag(PointOfCard("2d"), kBareFelt);
    EXPECT_EQ(CardsIn(kHandRow), "Kd 2d");
    EXPECT_FALSE(Shows("确 定"));
    // The button is hidden while only one card is placed, so it is forced into view to reach the
    // check behind it. The count stays at 1, the placement of the first street.
    ActiveTable().ShowBTNSubmit(true);
    Tap("确 定");
    EXPECT_TRUE(Shows("请布置两张牌"));
    EXPECT_EQ(Server().controls.Received<PickBody>().size(), 1u);

    DragCard(*this, "Kd", RowId::Middle);
    SubmitCards(*this);
    EXPECT_EQ(ServerRows(), (Texts{"", "Kh Kd", "As Js 8s 4s 2s"}));
}

TEST_F(PlacingTest, AFinalPlacementGoesOnceUntilTheNextStreetAsksForOne) {
    Deal({kFlush, kFoul});
    // Unanswered, the placement is never revealed, and "确 定" stays in sight.
    Server().controls.ignored.insert(MessageId::Pick);
    AwaitOwnTurn(*this);
    Tap("确 定");
    // The second tap must neither send the placement again nor complain about missing cards.
    Tap("确 定");
    EXPECT_FALSE(Shows("请布置两张牌"));
    EXPECT_EQ(Server().controls.Received<PickBody>().size(), 1u);

    // The time runs out, the server plays what it was last shown, and deals the next street.
    Server().controls.ignored.erase(MessageId::Pick);
    Await([] { return !CardsIn(kHandRow).empty(); }, 60);
    PlayStreet(*this);
    // One placement for each street: the time-out added none, and the new street made the button
    // work again.
    EXPECT_EQ(Server().controls.Received<PickBody>().size(), 2u);
}

TEST_F(PlacingTest, AtTheLimitAHandCardStaysInTheHandWhereverItIsDropped) {
    Deal({kFlush, kFoul});
    PlayStreet(*this);
    AwaitOwnTurn(*this);
    DragCard(*this, "Kh", RowId::Middle);
    DragCard(*this, "2d", RowId::Top);
    ASSERT_EQ(CardsIn(kHandRow), "Kd");

    for (const auto& [where, target] :
         {std::pair{"a row", PointOfSlot(RowId::Middle, 1)}, {"the hand", PointOfSlot(kHandRow, 2)}}) {
        SCOPED_TRACE(where);
        // A refused drop changes nothing, so the server must not get another provisional report
        // either.
        const size_t reported = Server().controls.Received<ProvisionalPickBody>().size();
        Drag(PointOfCard("Kd"), target);
        EXPECT_TRUE(Shows("布牌数量已达上限，不能继续摆牌"));
        EXPECT_EQ(PointOfCard("Kd"), PointOfSlot(kHandRow, 0));
        EXPECT_EQ(Server().controls.Received<ProvisionalPickBody>().size(), reported);
        // The notice has to vanish first, or the one from the first drop would satisfy the check
        // for the second.
        Await([] { return !Shows("布牌数量已达上限，不能继续摆牌"); }, 5);
    }
}

TEST_F(PlacingTest, ANewCardStyleKeepsThePlacementThatTheTimeOutThenPlays) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    DragCard(*this, "As", RowId::Top);
    DragCard(*this, "Js", RowId::Middle);
    // A new card face makes the client draw its cards again while the placement is still
    // unconfirmed. The rows must come back as they were dragged, not as they were dealt.
    server::SetValue(Server(), Me(*this), CZnVType::CardFace, 30);
    Wait(0.1f);
    EXPECT_EQ(ShownRows(), (Texts{"As", "Js", "8s 4s 2s"}));
    SubmitCards(*this);
    EXPECT_EQ(ServerRows(), (Texts{"As", "Js", "8s 4s 2s"}));

    AwaitOwnTurn(*this);
    DragCard(*this, "Kh", RowId::Middle);
    DragCard(*this, "2d", RowId::Top);
    // The same on a later street, where the rows mix fixed cards with the new Kh and 2d, and Kd
    // waits in the hand.
    server::SetValue(Server(), Me(*this), CZnVType::CardBack, 31);
    Wait(0.1f);
    EXPECT_EQ(ShownRows(), (Texts{"As 2d", "Js Kh", "8s 4s 2s"}));
    EXPECT_EQ(CardsIn(kHandRow), "Kd");
    EXPECT_TRUE(Shows("确 定"));
    EXPECT_FALSE(MayAutoPlace());

    // A card that was placed before the new style still moves.
    DragCard(*this, "2d", RowId::Bottom);
    DragCard(*this, "2d", RowId::Top);
    // Nothing is confirmed here. When the time runs out, the server plays the last placement
    // reported to it, so this also shows that reports still go out after the redraw.
    Await("点击任意处取消托管", 60);
    EXPECT_EQ(ServerRows(), (Texts{"As 2d", "Js Kh", "8s 4s 2s"}));
    EXPECT_EQ(ShownRows(), ServerRows());
}

TEST_F(PlacingTest, AutoPlaceTakesTheHighestCardsToTheLowestFreeSlots) {
    Deal({"As Js 8s 4s 2s  5c Kh Kd", kFoul});
    // Moving 2s to the middle leaves a single free slot in the bottom row, so the two kings cannot
    // both go there.
    PlayStreet(*this, {"", "2s", ""});
    AwaitOwnTurn(*this);
    ASSERT_TRUE(MayAutoPlace());
    // Kh fills the last bottom slot, Kd goes to the next row up, and 5c, the lowest, stays in the
    // hand.
    Tap("自动摆牌");
    EXPECT_EQ(ShownRows(), (Texts{"", "2s Kd", "As Js 8s 4s Kh"}));
    EXPECT_FALSE(MayAutoPlace());
    EXPECT_TRUE(Shows("确 定"));
    // The server knows the two cards before the player confirms them.
    Await([&] { return MySeat().draft.size() == 2; });
}

TEST_F(PlacingTest, ATimeOutKeepsThePlacementAndStartsAutoPlayUntilATouch) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    DragCard(*this, "2s", RowId::Top);
    EXPECT_FALSE(ShowsPicture("img_jindu_red01"));
    // One second below the limit the warning must already show, whichever way the limit itself is
    // rounded.
    Await([] { return SeatAt().Timer().SecondsLeft() == PickTimer::kWarningSeconds - 1; }, 60);
    EXPECT_TRUE(ShowsPicture("img_jindu_red01"));

    // The time runs out while he holds a card.
    const engine::Point home = PointOfCard("As");
    Press(home);
    Move(kBareFelt);
    Await("点击任意处取消托管", 40);
    // The time-out takes the card out of his fingers and sends it home. The release that follows,
    // over a free slot, must then place nothing.
    Await([&] { return PointOfCard("As") == home; });
    Release(PointOfSlot(RowId::Middle, 0));
    EXPECT_EQ(ShownRows(), (Texts{"2s", "", "As Js 8s 4s"}));
    EXPECT_TRUE(ShowsPicture("imgTuo"));

    Tap(kBareFelt);
    EXPECT_FALSE(MySeat().Has(JoinFlag::AutoPlay));
    EXPECT_FALSE(ShowsPicture("imgTuo"));
    EXPECT_FALSE(Shows("点击任意处取消托管"));
}

TEST_F(PlacingTest, AFantasyArrangementDoesNotOutliveItsRound) {
    Deal({kFlush, kFoul});
    // Three queens for the top row, saved as if left over from a fantasy round. An ordinary street
    // must be played without them.
    const CZnPickCrd stale[] = {CZnPickCrd::LaidOut(RowId::Top, server::ParseCards("Qs Qh Qd"))};
    ActiveTable().SaveTempPickAnti(stale);
    PlayStreet(*this);
    EXPECT_EQ(ServerRows().back(), "As Js 8s 4s 2s");
}

TEST_F(PlacingTest, ARowTakesNoMoreCardsThanItHasSlots) {
    int nextId = 0;
    CZunNdPoker* row = CZunNdPoker::create(kHandRow, SlotKind::Hand);
    row->AddCardArea(2, {55, 72}, 3, nextId);
    const CZnPickCrd five = CZnPickCrd::LaidOut(RowId::Bottom, server::ParseCards("Qs Kh Kd Ac As"));
    // Five cards for three places: Qs, Kh and Kd get in, the two aces do not. The highest is
    // therefore a king, and of two equal ones the first, Kh in slot 1.
    row->AddPokerCards(five.slots, false);
    EXPECT_EQ(row->GetPickCount(), 3);
    EXPECT_EQ(row->GetMaxCardNd(), row->GetCardNd(1));
    // The same cards put in as settled ones replace the picks: three real cards and no pick
    // remain.
    row->InitPokerCards(nextId, five, true);
    EXPECT_EQ(row->GetRealCrdCount(), 3);
    EXPECT_EQ(row->GetPickCount(), 0);
}

}  // namespace

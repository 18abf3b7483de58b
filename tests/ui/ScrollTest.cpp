/*
 * Puts scrolling lists, carousels, galleries and pagers on a blank screen, drives them with
 * simulated fingers, and checks where the content comes to rest and which cells were tapped. The
 * fixture's helpers build a widget from cells with numbered user values; their taps land in
 * `tapped_` and page changes in `switched_`, so a test reads its outcome from these lists and the
 * container's position. Most gestures go through the driver, which runs a frame per touch event,
 * while the tests with several fingers call the list's touch methods directly. Y grows upwards.
 */
#include "GavoCtrl/scroll/Combo.h"
#include "GavoCtrl/scroll/Gallery.h"
#include "GavoCtrl/scroll/GalleryCenter.h"
#include "GavoCtrl/scroll/Vertical.h"
#include "GavoCtrl/scroll/ViewLRCenter.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/Settling.h"

namespace {

class Scroll : public UiTest {
protected:
    /// A cell whose user value is `id`, and which notes a tap on it.
    CZunCell* Cell(Size size, int id) {
        return Describe(CZunCell::create(size)).UserValue(id).OnTap([this, id] { tapped_.push_back(id); });
    }

    /// At (100, 100), 300 x 400, with rows of 100.
    CZunView* List(int rows) {
        // Ten rows are 1000 points tall in a view of 400, so the list starts at 400 - 1000 = -600,
        // with row 0 at y 400 to 500, row 1 below it and so on. The tests' touch points rely on
        // this.
        CZunView* list = screen_->Add(CZunView::create({300, 400})).At(100, 100);
        for (int id = 0; id < rows; ++id) list->AddViewCell(Cell({300, 100}, id));
        list->NtfLayoutCell2();
        return list;
    }

    // Spans the width of 1136 from the left edge of the screen, so a centred card has its middle
    // at x = 568.
    CZunViewLRCenter* Carousel(int cards) {
        CZunViewLRCenter* carousel = screen_->Add(CZunViewLRCenter::create({1136, 550}));
        for (int id = 0; id < cards; ++id) carousel->AddViewCell(Cell({700, 500}, id));
        carousel->setContentPos();
        return carousel;
    }

    /// At (100, 100), with pages of 600 x 400; `switched_` notes each page that becomes current.
    template <class Pager>
    Pager* Pages(int count) {
        Pager* pager = screen_->Add(Pager::create({600, 400})).At(100, 100);
        // The handler is set before `ShowPage(1)`, so `switched_` starts with page 1.
        pager->SetSwitchHandler([this](CZunCell* page) { switched_.push_back(page->userValue()); });
        for (int id = 1; id <= count; ++id) pager->AddPage(Cell({600, 400}, id));
        pager->AddGalleryInf();
        pager->ShowPage(1);
        return pager;
    }

    /// A drag that ends with so little speed that the content coasts about 100 points, and the wait for it to rest.
    void Pull(Point from, Point way) {
        // The last move is 6 points long, and it sets the speed at release: a way of (-150, 0)
        // goes to -144 in one frame and to -150 in the next. The way must not be zero, since its
        // length is the divisor.
        const Point last = way * (6 / (std::abs(way.x) + std::abs(way.y)));
        Press(from);
        Move(from + way - last);
        Move(from + way);
        Release(from + way);
        drive::AwaitScrollingStopped(*this, 0);
    }

    /// A finger that the root would refuse while another is down, so it goes to the list directly.
    static Touch Finger(int id, Point at) { return {id, at, at, at}; }

    /// Whether the row shows its pressed background, which Lit gives it.
    static bool IsLit(const CZunCell* row) { return row->child(CZunCell::kSelected)->isVisible(); }
    // Adds a black box for the normal state and a red one for the pressed state, under the tags of
    // those states, then has the cell refresh its background. `IsLit` looks for the red one, so a
    // row must come through here first.
    static void Lit(CZunCell* row) {
        for (const auto& [state, ink] :
             {std::pair{CZunCell::kNormal, color::kBlack}, {CZunCell::kSelected, color::kRed}}) {
            row->Add(engine::create<engine::ColorBox>(row->size(), ink)).Tag(state);
        }
        row->RefBkgImg();
    }

    // Initialised after the base class has cleared the stage, so this screen is not swept away
    // with the old ones.
    CZunLayer* screen_ = PushBlankScreen();
    std::vector<int> tapped_;
    std::vector<int64_t> switched_;
};

TEST_F(Scroll, ATapFiresTheRowUnderItAndAShakyFingerStillTaps) {
    CZunView* list = List(10);
    Tap({200, 450});
    Tap({200, 90});  // A row lies there, beyond the clip.
    // A finger that shifts by 4 points still taps row 2, at y 200 to 300, and the list does not
    // move.
    Press({200, 250});
    Move({200, 254});
    Release({200, 254});
    EXPECT_EQ(tapped_, (std::vector{0, 2}));
    EXPECT_EQ(list->GetContainerPos(), Point(0, -600));
}

TEST_F(Scroll, ASecondFingerLetsGoOfTheRowThatTheFirstPressed) {
    CZunView* list = List(10);
    for (const int id : {0, 2}) Lit(list->GetCellByUDTi(id));
    // Finger 1 presses row 0 and finger 2 then presses row 2. From there on only row 2 may be lit
    // or fire, although finger 1 lifts first.
    list->touchBegan(Finger(1, {200, 450}));
    list->touchBegan(Finger(2, {200, 250}));
    EXPECT_FALSE(IsLit(list->GetCellByUDTi(0)));
    EXPECT_TRUE(IsLit(list->GetCellByUDTi(2)));

    list->touchEnded(Finger(1, {200, 450}));
    EXPECT_TRUE(tapped_.empty()) << "the first finger tapped the second one's row";
    list->touchEnded(Finger(2, {200, 250}));
    EXPECT_EQ(tapped_, std::vector{2});
    EXPECT_FALSE(IsLit(list->GetCellByUDTi(2)));
}

TEST_F(Scroll, AFingerOutsideTheListLeavesTheOneInsideFreeToLift) {
    CZunView* list = List(10);
    list->touchBegan(Finger(1, {200, 450}));
    // x = 800 is beyond the list's right edge at 400, so the list refuses this finger. The refusal
    // must not keep it from noticing that finger 1 lifts; the drag below shows this by moving the
    // content up from -600.
    EXPECT_FALSE(list->touchBegan(Finger(2, {800, 300})));
    list->touchEnded(Finger(1, {200, 450}));

    Drag({200, 250}, {200, 300});
    EXPECT_GT(list->GetContainerPos().y, -600) << "the first finger is still held to be down";
}

TEST_F(Scroll, EachLiftedFingerEndsAVerticalDragAndOnlyTheLastAHorizontalOne) {
    CZunView* column = List(10);
    CZunViewLR* row = screen_->Add(CZunViewLR::create({300, 100})).At(500, 100);
    for (int id = 10; id < 20; ++id) row->AddViewCell(Cell({100, 100}, id));
    const struct {
        ScrollArea* list;
        Point grab;
        Point dragged;
        Point tap;
        std::vector<int> tapped;
    } cases[] = {
        {column, {200, 250}, {200, 270}, {200, 450}, {0}},
        {row, {550, 150}, {570, 150}, {650, 150}, {}},
    };
    for (const auto& [list, grab, dragged, tap, tapped] : cases) {
        list->touchBegan(Finger(1, grab));
        list->touchMoved(Finger(1, dragged));
        // A finger that comes down during the drag and lifts again.
        list->touchBegan(Finger(2, grab));
        // In the vertical list this lift already ends the drag, so finger 3 can tap row 0, which
        // has moved by just 20 points. In the horizontal list the drag lasts until finger 1 lifts,
        // and the tap of finger 3 fires nothing.
        list->touchEnded(Finger(2, grab));
        list->touchBegan(Finger(3, tap));
        list->touchEnded(Finger(3, tap));
        list->touchEnded(Finger(1, dragged));
        // Reads and clears the taps, so that the second case starts from none.
        EXPECT_EQ(std::exchange(tapped_, {}), tapped) << (list == column ? "vertical" : "horizontal");
        drive::AwaitScrollingStopped(*this, 0);
    }
}

TEST_F(Scroll, AFlungListCoastsOvershootsSpringsBackAndFiresNoRow) {
    CZunView* list = List(10);
    Press({200, 150});
    // The finger covers 50 points in a single frame and lifts at that speed.
    Move({200, 200});
    Release({200, 200});
    float furthest = list->GetContainerPos().y;
    // The drag covers only 50 of the 150 points from -600 to -450, so the rest of the way must
    // come from coasting. At position 0 the last row stands at the bottom; the content overshoots
    // this end by 80 to 130 and comes back to it exactly.
    EXPECT_LT(furthest, -450);
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        furthest = std::max(furthest, list->GetContainerPos().y);
    }
    EXPECT_GE(furthest, 80);
    EXPECT_LT(furthest, 130);
    EXPECT_EQ(list->GetContainerPos(), Point(0, 0));
    EXPECT_TRUE(tapped_.empty());
}

TEST_F(Scroll, AListCaughtBeyondItsEndStillSpringsBack) {
    CZunView* list = List(10);
    Press({200, 450});
    Move({200, 445});
    Release({200, 445});
    Wait(0.2f);
    // Pressing holds the content where it is, still beyond the end at -600, for as long as the
    // finger stays down. The release lets it spring back the rest of the way.
    Press({200, 300});
    const Point caught = list->GetContainerPos();
    Wait(0.5f);
    EXPECT_LT(caught.y, -600);
    EXPECT_EQ(list->GetContainerPos(), caught);
    Release({200, 300});
    drive::AwaitScrollingStopped(*this, 0);
    EXPECT_EQ(list->GetContainerPos(), Point(0, -600));
}

TEST_F(Scroll, ShortContentResistsAndRestsAtTheTopOrTheLeft) {
    CZunView* list = List(2);
    Press({200, 450});
    Move({200, 350});
    // Two rows take 200 of the 400 points and rest at 400 - 200 = 200. They have nowhere to
    // scroll, so a drag of 100 moves them by a quarter of that, 25.
    EXPECT_EQ(list->GetContainerPos().y, 200 - 25);
    Release({200, 350});
    drive::AwaitScrollingStopped(*this, 0);
    EXPECT_EQ(list->GetContainerPos().y, 200);

    CZunViewLR* row = screen_->Add(CZunViewLR::create({500, 100})).At(500, 100);
    row->gap = 10;
    for (int id = 0; id < 2; ++id) row->AddViewCell(Cell({100, 100}, id));
    Pull({550, 150}, {200, 0});
    EXPECT_EQ(row->GetContainerPos(), Point(0, 0));
    // The cells lie at x 500 to 600 and 610 to 710, so 605 falls into the gap and hits neither,
    // while 615 hits cell 1.
    Tap({605, 150});
    Tap({615, 150});
    EXPECT_EQ(tapped_, std::vector{1});
}

TEST_F(Scroll, RowsSlideInCloseUpAfterARemovalAndMayEmptyTheirOwnList) {
    CZunView* list = List(0);
    list->gap = 10;
    for (int id = 0; id < 6; ++id) list->AddViewCell(Cell({300, 100 + id}, id));
    list->NtfLayoutCell();
    // Rows that begin inside the view start one width to the right and slide in; those further
    // down are put in place at once. Rows 0 to 2 take 303 points and their gaps about 30, so row 3
    // begins within the view's 400 points and row 4 beyond them.
    EXPECT_EQ(list->GetCellByUDTi(3)->x(), 300);
    EXPECT_EQ(list->GetCellByUDTi(4)->x(), 0);

    list->PopCellByUDTi2(0);
    Await([&] { return drive::IsStill(*list); });  // the rows have closed up
    // Row 1, 101 high, is now the first and keeps a gap of 10 above it, so its lower edge is at
    // 500 - 10 - 101 = 389.
    EXPECT_EQ(list->GetFrontCell()->worldBounds(), Rect(100, 500 - 10 - 101, 300, 101));
    EXPECT_EQ(list->GetCellByUDTi(5)->y(), 0);

    // The handler removes the very row whose tap is being handled, and the list must get through
    // the rest of the touch without it.
    list->GetFrontCell()->SetTouchHandler([list] { list->ResetView(); });
    Tap({200, 450});
    EXPECT_TRUE(list->Cells().empty());
}

TEST_F(Scroll, TheCarouselTurnsOneCardForASwipeOfMoreThan150Points) {
    CZunViewLRCenter* carousel = Carousel(3);
    // In turn: 151 to the right finds no card before the first, -150 is not yet enough, -151 turns
    // to card 1, -550 to card 2, -200 finds no card after the last, and 151 turns back to card 1.
    for (const auto& [swipe, index] : {std::pair{151, 0}, {-150, 0}, {-151, 1}, {-550, 2}, {-200, 2}, {151, 1}}) {
        Pull({568, 300}, {swipe, 0});
        // Stops the test on a mismatch, because the later swipes start from this index.
        ASSERT_EQ(carousel->CurrentIndex(), index) << swipe;
        EXPECT_NEAR(carousel->GetCellByIndex(index)->worldBounds().center().x, 568, 0.01);
        for (int card = 0; card < 3; ++card) {
            EXPECT_FLOAT_EQ(carousel->GetCellByIndex(card)->scaleX(), card == index ? 1.1f : 1);
        }
    }
    // Card 1 is in the middle after the last swipe. That it is alone in `tapped_` also shows that
    // no swipe counted as a tap.
    Tap({568, 300});
    EXPECT_EQ(tapped_, std::vector{1});

    carousel->ResetView();
    carousel->AddViewCell(Cell({700, 500}, 0));
    carousel->setContentPos();
    EXPECT_EQ(carousel->GetContainerPos(), CZunViewLRCenter::kFirstCardOffset);
}

TEST_F(Scroll, TheGallerySnapsToThePageWhoseMiddleIsInSight) {
    auto* gallery = Pages<CZunGallery>(3);
    // With about 100 points of coasting the page moves some 250, less than half of its 600, so its
    // middle stays in view and it snaps back. The drag of 250 comes to about 350 and turns the
    // page.
    Pull({650, 300}, {-150, 0});
    EXPECT_EQ(gallery->GetContainerPos(), Point(0, 0));
    Pull({650, 300}, {-250, 0});
    EXPECT_EQ(gallery->GetContainerPos(), Point(-600, 0));
    EXPECT_TRUE(Shows("02/03"));

    // The lock stops fingers but not calls: the drag, long enough to turn back a page, changes
    // nothing, while `ActivePage(9)` goes to the last of the three pages.
    gallery->touchLock = true;
    Pull({150, 300}, {400, 0});
    gallery->ActivePage(9);
    drive::AwaitScrollingStopped(*this, 0);
    EXPECT_TRUE(Shows("03/03"));
    EXPECT_FALSE(gallery->GetPage(1)->isVisible());
    // Page 1 is there once, from `ShowPage` in `Pages`: snapping back to the current page is no
    // switch.
    EXPECT_EQ(switched_, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(tapped_.empty());
}

TEST_F(Scroll, TheHalfPageOptionCentresANarrowPageAfterItsSnapAndCountsIt) {
    CZunGalleryCenter* gallery = PushBlankScreen()->Add(CZunGalleryCenter::create({400, 100}));
    gallery->halfPage = true;
    gallery->SetSwitchHandler([this](CZunCell* page) { switched_.push_back(page->userValue()); });
    for (int id = 1; id <= 4; ++id) gallery->AddPage(Cell({200, 100}, id));
    gallery->AddGalleryInf();
    gallery->ActivePage(3);
    drive::AwaitScrollingStopped(*this, 0);
    // The pages are half as wide as the view of 400, so page 3 is centred when it spans x 100 to
    // 300.
    EXPECT_EQ(gallery->GetPage(3)->worldBounds().center().x, 200);
    EXPECT_EQ(gallery->CurrentPageNumber(), 3);
    EXPECT_TRUE(Shows("03/04"));
    EXPECT_EQ(switched_.back(), 3);
}

TEST_F(Scroll, TheCentredGalleryRemembersWhichWayItWasLastDraggedAcrossTouches) {
    auto* gallery = Pages<CZunGalleryCenter>(3);
    for (const auto& [way, left] : {std::pair{-250, true}, {250, false}}) {
        Pull({400, 300}, {static_cast<float>(way), 0});
        // This finger has not moved, so the direction can only come from the drag before it.
        Press({400, 300});
        EXPECT_EQ(gallery->WasDraggedLeft(), left) << way;
        Release({400, 300});
        Wait(0.5f);
    }
}

TEST_F(Scroll, AnEmptyCarouselOrGalleryDoesNothingAndLetsNoTapThrough) {
    auto* gallery = Pages<CZunGallery>(2);
    gallery->ResetGallery();
    AddProbe(screen_, "beneath", {150, 150, 200, 100}).Z(-1);  // offered the touch after the gallery
    gallery->ActivePage(1);
    gallery->ShowPage(2);
    Pull({650, 300}, {-250, 0});
    // The tap lies inside the probe's area, so silence means that the empty gallery kept the
    // touch.
    Tap({200, 200});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(Shows("00/01"));
    // The one entry comes from `Pages`; neither call on the empty gallery adds another.
    EXPECT_EQ(switched_.size(), 1U);

    gallery->removeFromParent();
    CZunViewLRCenter* carousel = Carousel(0);
    carousel->InitView();
    Pull({568, 300}, {-300, 0});
    EXPECT_EQ(carousel->CurrentIndex(), 0);
}

TEST_F(Scroll, TheVerticalPagerTurnsDownwardsAndStopsAtItsLastPage) {
    auto* pager = Pages<CZunVertical>(2);
    pager->touchLock = true;  // the horizontal pagers' lock alone
    // The finger goes up by 200 and the content coasts on, past half of the page's height of 400,
    // so page 2 follows. The second drag finds no further page.
    Pull({400, 150}, {0, 200});
    Pull({400, 150}, {0, 300});
    EXPECT_EQ(pager->GetPage(2)->worldBounds(), pager->worldBounds());
    EXPECT_EQ(switched_, (std::vector<int64_t>{1, 2}));
}

TEST_F(Scroll, TheComboTurnsAPageAfterHalfItsWidth) {
    CZunCombo* combo = screen_->Add(CZunCombo::create({400, 300})).At(100, 100);
    combo->pageCount = 3;
    combo->wrapAround = true;
    combo->AddGalleryPage(Cell({400, 300}, 0));
    // The combo goes by the finger's way and not by the coasting: of a width of 400, 199 stays and
    // 201 turns. Dragging to the right from the first page leads, with `wrapAround`, to the third.
    Pull({150, 200}, {199, 0});
    EXPECT_EQ(combo->List().GetContainerPos(), Point(0, 0));
    Tap({150, 200});
    Pull({150, 200}, {201, 0});
    EXPECT_TRUE(Shows("03/03"));
    EXPECT_EQ(tapped_, std::vector{0});
}

}  // namespace

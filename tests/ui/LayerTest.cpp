/*
 * Checks how touches travel through layers, buttons and cells, and which picture a button shows
 * meanwhile. Probes are buttons that note their name when tapped, so the list returned by Heard()
 * tells who got a touch and in what order. Tests that need exact timing let the clock run between
 * the touches. The cell test calls the touch methods directly and so leaves out the dispatch
 * through the screen.
 */
#include "GavoCtrl/helpers/HitTest.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/Settling.h"

namespace {

// The three names share the beginning that Look() searches for.
constexpr std::string_view kNormal = "BtnImg/btn_friend01.png";
constexpr std::string_view kSelected = "BtnImg/btn_friend02.png";
constexpr std::string_view kDisabled = "BtnImg/btn_friend03.png";

class Layers : public UiTest {
protected:
    /// Which of the three pictures show.
    static std::vector<std::string> Look() {
        std::vector<std::string> files;
        for (const Sprite* picture : drive::FindPictures("btn_friend")) files.push_back(picture->texture()->name());
        return files;
    }

    CZunLayer* screen_ = PushBlankScreen();
};

TEST_F(Layers, ChildrenAreOfferedATouchByPriorityThenByArrival) {
    // The lowest priority number is asked first, and the drawing order plays no part: neither Z
    // 100 here nor Z -1 below changes the outcome.
    AddProbe(screen_, "on top").Priority(5).Z(100);
    CZunButton* first = AddProbe(screen_, "first").Priority(-3);
    AddProbe(screen_, "second").Priority(-3).Z(-1);
    Tap(kOnProbe);
    // A hidden child is passed over, so the second tap reaches the next one of equal priority.
    first->setVisible(false);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("first", "second"));
}

TEST_F(Layers, APlainLayerIsBlockedAndAnOpenOneTakesAllThatFallsOnIt) {
    // The panel arrives before the probe and is asked first. While blocked it lets the touch pass;
    // once open it keeps it, although it has no child that wants it.
    CZunLayer* panel = screen_->Add(CZunLayer::create({400, 400}));
    AddProbe(screen_, "behind");
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("behind"));
    panel->SetBlocked(false);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Layers, AChildThatIsRemovedUnderTheFingerHearsNoMore) {
    CZunButton* button = AddProbe(screen_, "gone");
    Press(kOnProbe);
    // Removed between press and release, so the later move and release must not reach it.
    button->removeFromParent();
    Frame();
    Move(kOnProbe + Point(1, 1));
    Release(kOnProbe);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Layers, ASecondLockOrRefreshRestartsItsDelay) {
    struct Polling : CZunLayer {
        void RefMine() override { ++refreshes; }
        int refreshes = 0;
    };
    Polling* polling = screen_->Add(engine::create<Polling>());
    AddProbe(screen_, "tap");
    // Both delays are set at 0 and again at 0.6 seconds. By about 1.2 the first would have run out
    // at 1.0, but the restarted ones last until 1.6.
    for (int round = 0; round < 2; ++round) {
        screen_->AutoLock(1);
        polling->NtfRefAfter(1);
        Wait(0.6f);
    }
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(polling->refreshes, 0);

    Wait(3);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("tap"));
    // Exactly one refresh: the second request replaced the first instead of joining it.
    EXPECT_EQ(polling->refreshes, 1);
}

TEST_F(Layers, AButtonFiresOnlyWhenReleasedInside) {
    CZunButton* button = screen_->Add(Button(kNormal, kSelected)).CenterAt(200, 150).Grows().OnClick(Note("tap"));

    Press(kOnProbe);
    Await([&] { return drive::IsStill(*button); });  // it has grown
    EXPECT_THAT(Look(), ElementsAre(kSelected));
    EXPECT_FLOAT_EQ(button->scaleX(), 1.06f);
    // The finger leaves the button before it is lifted, so the look goes back and no click is
    // reported.
    Release({600, 400});
    Await([&] { return drive::IsStill(*button); });  // it has shrunk back
    EXPECT_THAT(Look(), ElementsAre(kNormal));
    EXPECT_FLOAT_EQ(button->scaleX(), 1);
    EXPECT_THAT(Heard(), IsEmpty());

    // Selection outlasts a tap: the button still reports it, but does not fall back to the normal
    // picture.
    button->NtfSelected();
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("tap"));
    EXPECT_THAT(Look(), ElementsAre(kSelected)) << "a chosen tab stays chosen";
}

TEST_F(Layers, ADisabledButtonSwallowsItsTouches) {
    // The button is asked before the probe added after it. It keeps the touch without reporting
    // it, so neither name is heard.
    screen_->Add(Button(kNormal, kSelected, kDisabled)).CenterAt(200, 150).Enabled(false).OnTap(Note("disabled"));
    AddProbe(screen_, "behind");
    Tap(kOnProbe);
    EXPECT_THAT(Look(), ElementsAre(kDisabled));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Layers, ATickKeepsItsBox) {
    CZunButton* box = screen_->Add(Button({300, 100}));
    box->AddLeftCheckImg(kNormal, kSelected);
    box->NtfSelected();
    // With a check picture both images show together, whereas an ordinary button swaps one for the
    // other.
    EXPECT_THAT(Look(), ElementsAre(kNormal, kSelected));
    EXPECT_EQ(box->child(CZunButton::kSelected)->bounds().right(), 300);
}

TEST_F(Layers, AHitTestTakesTheFirstChildUnderTheTouchInChildOrder) {
    CZunButton* first = AddProbe(screen_, "first").Tag(7);
    CZunButton* later = AddProbe(screen_, "later").Tag(5);
    CZunButton* lower = AddProbe(screen_, "lower").Tag(3);
    const Touch touch{.location = kOnProbe};
    // The tags 3 and 5 leave out the first probe with its 7. Of the two remaining, child order
    // decides, not the lower tag.
    EXPECT_EQ(ZunTouchHit2(screen_, touch, 3, 5), later);
    later->setVisible(false);
    EXPECT_EQ(ZunTouchHit2(screen_, touch, 3, 5), lower);
    EXPECT_EQ(ZunTouchHit2(screen_, touch, 8, 9), nullptr);
    EXPECT_EQ(ZunTouchHit(screen_, touch), first);
    EXPECT_EQ(ZunTouchHit(screen_, Touch{.location = {900, 600}}), nullptr);
}

TEST_F(Layers, ACellTellsItselfItsInnerButtonAndItsChildrenApart) {
    CZunCell* cell = screen_->Add(CZunCell::create(kNormal, kSelected)).OnTap([this](CZunCell* tapped) {
        heard_.emplace_back(tapped->IsInnerButtonPressed() ? "inner" : "cell");
    });
    cell->Add(Group({20, 20})).Tag(CZunCell::kInnerButton);
    // This child covers x 30 to 50, next to the inner button at x 0 to 20, so the points 10 and 40
    // tell the two apart.
    cell->Add(Button({20, 20})).At(30, 0).OnTap(Note("child"));
    const auto tap = [cell](Point point) {
        cell->touchBegan({.location = point});
        cell->touchEnded({.location = point});
    };

    tap({10, 10});
    tap({40, 10});
    // Until now the cell took a tap on its child as its own. With forwarding on, the child hears
    // it and the cell does not.
    cell->SetForwardsTouches(true);
    tap({40, 10});
    EXPECT_THAT(Heard(), ElementsAre("inner", "cell", "child"));

    cell->touchBegan({.location = {80, 30}});
    EXPECT_THAT(Look(), ElementsAre(kSelected));
    // A cancelled touch restores the normal picture and reports no tap.
    cell->touchCancelled({});
    cell->SetEnable(false);
    tap({80, 30});
    EXPECT_THAT(Look(), ElementsAre(kNormal));
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace

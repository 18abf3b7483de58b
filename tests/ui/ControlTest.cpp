/*
 * Tests the tab bar, the slider and the switch one at a time on a blank screen. Each test builds
 * its control from pictures, touches it at chosen points and reads the outcome from the control,
 * its sprites or what its callbacks recorded.
 */
#include "GavoCtrl/GavoSlider.h"
#include "GavoCtrl/GavoSwitch.h"
#include "GavoCtrl/Tab.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/Settling.h"

namespace {

class Control : public UiTest {
protected:
    CZunLayer* screen_ = PushBlankScreen();
};

TEST_F(Control, ExactlyOneTabIsSelectedAndItsPageIsShown) {
    CZunTab* bar = screen_->Add(CZunTab::create(Size{600, 400}));
    std::vector<CZunButton*> tabs;
    std::string opened;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the callback runs after the loop has ended.
        tabs.push_back(Describe(Button("GameUI/tab01.png", "GameUI/tab02.png")).At(160 * i, 340).OnTap([&, i] {
            opened += std::to_string(i);
            bar->AttachPage(CZunLayer::create({600, 300}));
        }));
        bar->AddTabBTN(tabs.back());
    }
    const auto selected = [&] {
        std::string marks;
        for (const CZunButton* tab : tabs) marks += tab->IsSelected() ? 'x' : '-';
        return marks;
    };

    // There are only three tabs, so 9 selects the last one and runs its callback.
    bar->ActivePage(9);
    EXPECT_EQ(selected(), "--x");
    Tap(tabs[0]);
    Tap(tabs[0]);
    EXPECT_EQ(selected(), "x--");
    Drag(tabs[1]->worldBounds().center(), {900, 100});
    EXPECT_EQ(selected(), "x--");
    Tap(tabs[1]);
    EXPECT_EQ(selected(), "-x-");
    // The 2 comes from ActivePage(9), the 0 from the first tap on tab 0 and the 1 from the last
    // tap. Tapping the selected tab again and dragging off tab 1 add nothing.
    EXPECT_EQ(opened, "201");
    // Three pages were attached but only one is still a child, so each new page replaces the one
    // before.
    EXPECT_EQ(bar->childCount(), tabs.size() + 1);
}

TEST_F(Control, TheTabBarHoldsEveryTouchOnItAndItsPageCoversTheTabs) {
    CZunTab* bar = screen_->Add(CZunTab::create(Size{600, 400})).At(100, 100);
    AddProbe(screen_, "behind", {0, 0, 1136, 640});
    // The bar has no tab yet, so this must simply do nothing. The one note heard below comes from
    // ActivePage(0).
    bar->ActivePage(1);
    CZunButton* tab = Describe(Button("GameUI/tab01.png", "GameUI/tab02.png")).At(0, 340).OnTap(Note("tab"));
    bar->AddTabBTN(tab);
    bar->ActivePage(0);
    // Heard also empties the notes, so each check sees only what came after the one before.
    EXPECT_THAT(Heard(), ElementsAre("tab"));
    CZunButton* other = Describe(Button("GameUI/tab01.png", "GameUI/tab02.png")).At(300, 340).OnTap(Note("other"));
    bar->AddTabBTN(other);

    Tap(tab);
    Tap({650, 200});
    EXPECT_THAT(Heard(), IsEmpty()) << "the chosen tab and the bare bar";
    CZunLayer* page = CZunLayer::create({600, 400});
    page->SetBlocked(false);
    bar->AttachPage(page);
    Tap(other);
    EXPECT_THAT(Heard(), IsEmpty()) << "the page lies over the tabs";
    EXPECT_TRUE(tab->IsSelected());
    // This point lies off the bar, so the touch goes through to the probe that fills the screen.
    Tap({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("behind"));
}

TEST_F(Control, TheSliderFollowsTheFingerWithinWhatIsAllowed) {
    CZunUISlider* slider =
        screen_->Add(CZunUISlider::create("GameUI/sliderTrack.png", "GameUI/sliderFill.png", "GameUI/thumb.png"));
    slider->setPosition(100, 100);
    slider->setMinimumValue(5);
    // The range starts as 0 to 1. A minimum of 5 passes that maximum, which is then moved to one
    // above it.
    EXPECT_EQ(slider->getMaximumValue(), 6);
    slider->setMaximumValue(105);

    Tap({100 + 80, 120});
    // The range 5 to 105 spans 100, and 80 points along a track of 320 are a quarter of it: 5 + 25
    // = 30.
    EXPECT_FLOAT_EQ(slider->getValue(), 30);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->width(), 80);
    slider->setMaximumAllowedValue(80);
    // The finger ends far beyond the track and above it, yet the value stops at the allowed 80 and
    // not at the maximum of 105.
    Drag({180, 120}, {900, 400});
    EXPECT_EQ(slider->getValue(), 80);

    slider->setEnabled(false);
    Tap({110, 120});
    EXPECT_EQ(slider->getValue(), 80);
    EXPECT_EQ(slider->getThumbSprite()->opacity(), 128);

    slider->setEnabled(true);
    Press({150, 120});
    EXPECT_EQ(slider->getThumbSprite()->color(), (Color{166, 166, 166}));
    engine::input::cancelTouches();
    EXPECT_EQ(slider->getThumbSprite()->color(), Color{}) << "a lost touch lets go of the thumb";
    EXPECT_FALSE(slider->isSelected());

    // New pictures start the track again from 0 to 1.
    slider->initWithSprites(Picture("GameUI/sliderTrack.png"), Picture("GameUI/sliderFill.png"),
                            Picture("GameUI/thumb.png"));
    EXPECT_EQ(slider->getMinimumValue(), 0);
    EXPECT_EQ(slider->getMaximumValue(), 1);
    EXPECT_EQ(slider->getValue(), 0);
}

TEST_F(Control, TheSwitchTogglesAtATapAndStaysWhereADragEnds) {
    Sprite* thumb = Picture("GameUI/thumb.png");
    SwitchParts parts{Picture("GameUI/switchMask.png"), Picture("GameUI/switchOn.png"),
                      Picture("GameUI/switchOff.png")};
    // The thumb is still missing, so create refuses with null. The same pictures serve again once
    // it is there.
    EXPECT_EQ(CZunSwitch::create(parts), nullptr);
    parts.thumb = thumb;
    std::string before;
    CZunSwitch* control = screen_->Add(CZunSwitch::create(parts)).At(300, 300).OnTap([&](CZunSwitch* touched) {
        before += touched->isOn() ? '1' : '0';
    });

    {
        // The face slides by its keyed tween, which tells each step in the log.
        const LogCapture log;
        Tap(control);
        // The log must hold the slide's steps, and the thumb's edge can be compared only when it
        // has come to rest.
        Await([&] { return drive::IsStill(*control); });
        EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
            return line.find("key = sliderXPosition, value = ") != std::string::npos;
        }));
    }
    EXPECT_FLOAT_EQ(thumb->worldBounds().left(), control->worldBounds().left());
    // The switch is centred on 300. A drag let go at 290 is short of the middle and leaves it off,
    // while one that ends at 310 turns it on.
    Drag({260, 300}, {290, 300});
    EXPECT_FALSE(control->isOn());
    Drag({260, 300}, {310, 300});
    Await([&] { return drive::IsStill(*control); });
    EXPECT_FLOAT_EQ(thumb->worldBounds().right(), control->worldBounds().right());

    control->setEnabled(false);
    Tap(control);
    EXPECT_TRUE(control->isOn());
    // The callback runs before the state changes: 1 for the tap that turned it off, 0 for the drag
    // that left it off and 0 for the drag that turned it on. The tap on the disabled switch adds
    // nothing.
    EXPECT_EQ(before, "100");
}

}  // namespace

/*
 * Checks how the stage stacks its screens and gives them touches, and also the Back key, the
 * clean-up of textures, the chat commands and the debug console. Many tests tap invisible probes
 * that note their names, and read the outcome from `Heard()`, `Stack()` or the z orders. `Heard()`
 * empties the notes as it returns them, so a check covers just what happened since the one before.
 */
#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/Log.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "stage/ChatCommands.h"
#include "tests/ui/UiTest.h"

namespace {

using Stage = UiTest;

PopupLayer* Open(StageTag tag) {
    return OpenScreen<PopupLayer>(tag);
}

TEST_F(Stage, OnlyTheTopScreenReactsAndNotWhileItEnters) {
    AddProbe(PushBlankScreen(), "lower");
    PopupLayer* upper = Open(StageTag::Mail);
    AddProbe(upper, "upper", {0, 0, 1136, 640});

    // The upper screen is still entering and ignores this tap. The settling after it outlasts the
    // entrance, so the next tap gets through; both probes lie under that point, and only the upper
    // one may answer.
    Tap(kDesignSize.center());
    EXPECT_THAT(Heard(), IsEmpty());
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("upper"));

    g_stage->PopLayer();
    Await([] { return FindScreen(StageTag::Mail) == nullptr; });
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("lower"));
    EXPECT_EQ(FindScreen(StageTag::Mail), nullptr);
}

TEST_F(Stage, ASecondFingerAndATooEarlyTouchDoNothing) {
    CZunLayer* screen = PushBlankScreen();
    AddProbe(screen, "first");
    AddProbe(screen, "second", {400, 100, 200, 100});
    constexpr Point kOnSecond{500, 150};

    // The second finger is ignored whether it comes at once or after a pause, as long as the first
    // is down.
    for (const float pause : {0.f, 0.2f}) {
        Press(kOnProbe);
        Wait(pause);
        Press(kOnSecond, 1);
        Release(kOnSecond, 1);
        Release(kOnProbe);
        EXPECT_THAT(Heard(), ElementsAre("first")) << pause;
        Wait(0.2f);
    }

    // Without the settling that `Tap` adds, the touch that follows comes too soon and is dropped.
    // The one after that has waited long enough.
    Press(kOnProbe);
    Release(kOnProbe);
    Tap(kOnSecond);
    EXPECT_THAT(Heard(), ElementsAre("first"));
    Tap(kOnSecond);
    EXPECT_THAT(Heard(), ElementsAre("second"));
}

TEST_F(Stage, ALockOrARefreshEndsTheGestureUnderWay) {
    const CZunButton* button =
        PushBlankScreen()->Add(Button({200, 100}, kDimPicture, kDimPicture)).At(100, 100).OnTap(Note("tap"));

    Press(kOnProbe);
    // The refresh falls between press and release, so the button must neither stay selected nor
    // fire.
    g_stage->UpdateDynamic();
    Release(kOnProbe);
    EXPECT_FALSE(button->IsSelected());
    Wait(0.2f);

    Press(kOnProbe);
    g_stage->LockTouch();
    Release(kOnProbe);
    Wait(0.2f);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), IsEmpty());

    g_stage->UnlockTouch();
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("tap"));
}

TEST_F(Stage, ZOrdersFollowPushRaiseAndPop) {
    PopupLayer* mail = Open(StageTag::Mail);
    PopupLayer* store = Open(StageTag::Store);
    PopupLayer* bag = Open(StageTag::Bag);
    const auto zOrders = [&] { return std::vector{mail->z(), store->z(), bag->z()}; };
    // The top screen has 1000 and those below count down from it. Raising Mail gives it 1000 and
    // moves the others down by one, Store to 998 and Bag to 999.
    EXPECT_THAT(zOrders(), ElementsAre(998, 999, 1000));

    EXPECT_EQ(Open(StageTag::Mail), mail);
    EXPECT_THAT(zOrders(), ElementsAre(1000, 998, 999));

    g_stage->PopIfNot(nullptr, false);
    // After both calls only Mail has left the stack, and its z order of 100 puts it beneath the
    // others.
    g_stage->PopIfNot(bag);
    EXPECT_THAT(zOrders(), ElementsAre(100, 998, 999));
    EXPECT_THAT(Stack(), ElementsAre(StageTag::Bag, StageTag::Store));

    g_stage->TryPopThis(store);
    g_stage->TryPushLayer(store);
    g_stage->TryPushLayer(bag);
    EXPECT_THAT(zOrders(), ElementsAre(100, 2000, 999));

    g_stage->PushLayer(CZunLayer::create(), StageTag::Hall, true);
    EXPECT_THAT(Stack(), ElementsAre(StageTag::Hall, StageTag::Bag));
    g_stage->PopAllIfNot(bag);
    EXPECT_THAT(Stack(), ElementsAre(StageTag::Bag));
    // Taking the node out directly must also clear its entry in the stack.
    bag->removeFromParent();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Stage, AScreenOpenedWhileItClosesStaysOpen) {
    Open(StageTag::Mail)->NtfExitScene();
    // Held weakly, because the closing under way could still destroy the screen. The check of the
    // stack below rules out that both sides of the last comparison are null.
    const Weak<PopupLayer> again = Open(StageTag::Mail);
    EXPECT_EQ(FindScreen(StageTag::Mail), again.get());
    Wait(0.5f);
    EXPECT_THAT(Stack(), ElementsAre(StageTag::Mail));
    EXPECT_EQ(g_stage->GetTop(), again.get());
}

TEST_F(Stage, TheBackKeyAsksBeforeLeavingButNotOverTheSplash) {
    Node* splash = Describe(Group()).Tag(StageTag::Splash);
    g_stage->addScene(splash);
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    splash->removeFromParent();

    Back();
    EXPECT_TRUE(Shows("是否离开游戏?"));
    Tap("取消");
    EXPECT_FALSE(engine::isQuitRequested());
    Back();
    Tap("确定");
    EXPECT_TRUE(engine::isQuitRequested());
}

TEST_F(Stage, AStalledFrameIsSkippedAndUnusedTexturesGoAfterTwoMinutes) {
    engine::Texture::load("SmallImg/bkgNotice.png");
    const auto isCached = [] { return engine::Texture::find("SmallImg/bkgNotice.png") != nullptr; };

    // 118 seconds are short of the two minutes, and 3 more pass them. The update of half a second
    // counts as stalled and cleans up nothing; the ordinary frame after it does.
    engine::clock::advance(118);
    Frame();
    EXPECT_TRUE(isCached());
    engine::clock::advance(3);
    engine::update(0.5f);
    EXPECT_TRUE(isCached());
    Frame();
    EXPECT_FALSE(isCached());
}

TEST_F(Stage, ChatCommandsNeedASlashAndARegisteredName) {
    NtfRegGmCmdfunc("say", [](const auto&) { FAIL() << "it was replaced"; });
    NtfRegGmCmdfunc("say", [this](const auto& words) { heard_ = words; });
    // Refused in turn: no text, no name, no slash, a longer name that begins like a registered
    // one, and a space before the slash.
    for (const char* chat : {"", "/", "say", "/sayer", " /say"}) EXPECT_FALSE(ZunApplyGMCmd(chat)) << chat;
    EXPECT_TRUE(ZunApplyGMCmd("/say a b"));
    EXPECT_THAT(Heard(), ElementsAre("say", "a", "b"));
    EXPECT_TRUE(ZunApplyGMCmd("/debug")) << "also without a console";
}

TEST_F(Stage, TheDebugConsoleKeepsTheLatestHundredLines) {
    Launch().switches.logLayer = true;
    // The launch options are handed over when the game is built, so the switch needs a restart.
    // That brings back the game's own flow, hence the second clearing.
    Restart();
    drive::ClearStage();
    AddProbe(PushBlankScreen(), "screen");
    for (int line = 1; line <= 105; ++line) AddTempDebug(Format("line\n<%d>", line));
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("screen"));

    ZunApplyGMCmd("/debug");
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(Shows("line<105>"));
    AddTempDebug("line<106>");
    Await("line<106>");
    // Of 106 lines the last hundred stay, so the first is 106 - 100 + 1 = 7.
    EXPECT_EQ(drive::Topmost<CZunView>()->GetFrontCell()->child<CZunText>(engine::kNoTag)->Text(), "line<7>");

    Tap("清空");
    EXPECT_FALSE(Shows("line"));
    ZunDebugLogA(CZnLogLvl::Info, "fresh");
    Await("fresh");
    Tap(Point(1106, 30));
    EXPECT_FALSE(Shows("fresh"));
}

}  // namespace

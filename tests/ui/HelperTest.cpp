/*
 * Checks the small helpers that screens are built from: event observers, avatars, pictures, digit
 * rows, grades, fades, flip cards, shakes and saving a node as an image. Most visual tests
 * register tiny textures in plain colours, let some time pass and read single pixels of the
 * captured screen. The sampled points are chosen so that a wrong size, a wrong side or a mirrored
 * picture changes the colour found there.
 */
#include "GavoCtrl/FlipCard.h"
#include "config/Deployment.h"
#include "engine/services/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiTest.h"

namespace {

using Helpers = UiTest;

// One opaque pixel is enough, because a node's scale then equals its size in points.
engine::Image Filled(Color ink) {
    return {.width = 1, .height = 1, .rgba = {ink.r, ink.g, ink.b, 255}};
}

struct Listener : EventObserver {
    explicit Listener(std::function<void()> react) : react(std::move(react)) {}
    void onEventDone(const GameEvent&) override { react(); }
    std::function<void()> react;
};

TEST_F(Helpers, ObserversMayComeAndGoDuringAnEvent) {
    EventManager* events = EventManager::sharedEventManager();
    auto doomed = std::make_unique<Listener>(Note("doomed"));
    Listener twice(Note("twice"));
    Listener late(Note("late"));
    // Changes the list of observers while the manager is walking through it: it removes itself,
    // destroys one that has not had its turn, and adds a new one.
    Listener first([&] {
        heard_.emplace_back("first");
        events->removeObserver(&first);
        doomed.reset();
        events->addObserver(&late);
    });
    // Adding an observer a second time does not make it hear twice. It moves to the end, which is
    // why "first" is heard before "twice".
    for (Listener* each : {&twice, &first, doomed.get(), &twice}) events->addObserver(each);

    events->notifyEventFinished(LevelPlayerCount{});
    // The destroyed observer is skipped, and the one added during the event still hears that same
    // event.
    EXPECT_THAT(Heard(), ElementsAre("first", "twice", "late"));
    events->notifyEventFinished(LevelPlayerCount{});
    EXPECT_THAT(Heard(), ElementsAre("twice", "late"));
}

TEST_F(Helpers, AnAvatarShowsOnlyItsOwnPlayersPhotoInACircle) {
    CZunLayer* screen = PushBlankScreen();
    engine::Texture::add("plain", Filled(color::kGreen));
    // The photo of a player is looked up as a texture named by the player's number, so this one
    // belongs to player 7.
    engine::Texture::add("7", Filled(color::kRed));
    // The result tells whether the address changed, so repeating it gives false.
    EXPECT_TRUE(g_stage->UpdateAvatarUrl(7, "cached"));
    EXPECT_FALSE(g_stage->UpdateAvatarUrl(7, "cached"));
    g_stage->UpdateAvatarUrl(8, g_deployment.webSite + "gameupdate/UpdateAndroid.html");

    screen->Add(RoundAvatar::create("plain", 100)->WithPhotoOf(8)).At(100, 100);
    screen->Add(RoundAvatar::create("plain", 100)->WithPhotoOf(9)).At(300, 100);
    screen->Add(RoundAvatar::create("plain", 100)->WithPhotoOf(7)).At(500, 100);
    Wait(0.5f);

    const engine::Image image = Capture();
    EXPECT_EQ(image.colorAt(100, 100), color::kGreen) << "its download is no picture";
    EXPECT_EQ(image.colorAt(300, 100), color::kGreen) << "it has no address";
    EXPECT_EQ(image.colorAt(500, 100), color::kRed);
    // The avatar reaches 50 points from its centre. This point is 45 off on both axes, about 64
    // away, so it lies inside the square but outside the circle and shows the background.
    EXPECT_EQ(image.colorAt(545, 145), color::kBlack);
}

TEST_F(Helpers, AMissingPictureIsEmptyAndLogged) {
    const LogCapture log;
    // An empty name gives the same 64 by 64 picture as a missing file, but counts as intended and
    // logs nothing.
    EXPECT_EQ(Picture("")->size(), Size(64, 64));
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(Picture("none.png")->size(), Size(64, 64));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Lost IMG: sf = [none.png]")));
}

TEST_F(Helpers, DigitsStandTwoPointsApart) {
    const float digit = Picture("ImgNum/N002_8.png")->width();
    Node* row = AddNumImg(88, DigitStyle::Coins);
    // Two points are counted for each digit, the last one included, hence 4 for two digits.
    EXPECT_EQ(row->width(), 2 * digit + 4);
    AddNumImg2(row, DigitStyle::Coins, "888");
    // AddNumImg2 sets its digits without a gap and replaces the two already in the row, otherwise
    // there would be five children.
    EXPECT_EQ(row->width(), 3 * digit);
    EXPECT_EQ(row->childCount(), 3U);
}

TEST_F(Helpers, GradesChangeAtTheirLevels) {
    // The pairs sit on both sides of the limits: 10 is still grade 1 and 11 is grade 2, 60 is
    // grade 4 and 61 is grade 5.
    for (const auto& [level, grade] :
         {std::pair{-1, 1}, {10, 1}, {11, 2}, {21, 3}, {60, 4}, {61, 5}, {90, 7}, {91, 8}}) {
        EXPECT_EQ(JudgeGradeName(level), Format("ImgTxt/text_grade0%d.png", grade));
        // From grade 3 on the ring has five parts instead of one.
        EXPECT_EQ(AddRingImg(level, 1, true)->childCount(), grade < 3 ? 1U : 5U) << level;
    }
}

TEST_F(Helpers, AFadeReachesThroughNodesWithoutColour) {
    Node* group = PushBlankScreen()->Add(Group());
    // The sprite hangs two levels below the faded node, with a plain group in between that has no
    // opacity of its own to pass on.
    const Sprite* deep = AddTo(AddTo(group, Group()), Picture(kDimPicture));
    NtfRunFadeIn2(group, 0.5f, 1);
    // Read before any frame has run: the fade must start from invisible at once.
    EXPECT_EQ(deep->opacity(), 0);
    Wait(1);
    EXPECT_NEAR(deep->opacity(), 128, 10);
}

TEST_F(Helpers, ACardTurnsOverAndBothSidesHaveItsSize) {
    engine::Texture::add("face", Filled(color::kRed));
    CZunOrbitImg* card =
        PushBlankScreen()->Add(CZunOrbitImg::create("face", "SmallImg/bkg_playboard01.png")).At(200, 200);
    card->SetScale({60, 80});
    EXPECT_NEAR(card->Back()->worldBounds().size.width, 60, 0.01);

    card->openDelay(0.4f, 0.5f, Note("opened"));
    // The two times add up to 0.9 seconds. At 0.6 the face is not yet seen, at 1.0 the turn is
    // over and the callback has run.
    Wait(0.6f);
    EXPECT_NE(Capture().colorAt(200, 200), color::kRed);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.4f);
    // This is 28 and 38 points from the centre of a 60 by 80 card, close to its corner, so the
    // card must be back at full width.
    EXPECT_EQ(Capture().colorAt(228, 238), color::kRed);
    EXPECT_THAT(Heard(), ElementsAre("opened"));

    card->openInCard(false);
    EXPECT_NEAR(card->Back()->worldBounds().size.width, 60, 0.01);
}

TEST_F(Helpers, TheOtherFlipCardsEndFaceUpAndTheRightWayRound) {
    // The left pixel is red and the right one black, so a face that ends up mirrored is noticed.
    engine::Texture::add("face", {.width = 2, .height = 1, .rgba = {255, 0, 0, 255, 0, 0, 0, 255}});
    engine::Texture::add("back", Filled(color::kGreen));
    CZunLayer* screen = PushBlankScreen();
    // Scaled by 100, the face spans x 100 to 300, and x 110 falls in its red half.
    CZunScaleTo* squeezed = screen->Add(CZunScaleTo::create("face", "back")).At(200, 200).Scale(100);
    CZunOrbitImgOther* composed = screen->Add(CZunOrbitImgOther::create("face", "face", "back")).At(600, 200);
    composed->SetScale({60, 80});

    squeezed->openCard();
    composed->openCard(1, Note("opened"));
    Wait(0.2f);
    for (const int x : {200, 600}) EXPECT_EQ(Capture().colorAt(x, 200), color::kGreen) << x;
    Wait(1.1f);
    EXPECT_EQ(Capture().colorAt(110, 200), color::kRed) << "the face's left half";
    EXPECT_NE(Capture().colorAt(600, 200), color::kGreen);
    EXPECT_TRUE(composed->Face()->isVisible());
    EXPECT_THAT(Heard(), ElementsAre("opened"));

    squeezed->openInCard(true);
    EXPECT_EQ(Capture().colorAt(110, 200), color::kRed);
    squeezed->openInCard(false);
    EXPECT_EQ(Capture().colorAt(200, 200), color::kGreen);
}

TEST_F(Helpers, AShakeLeavesTheNodeWhereItWasAlsoWhenStopped) {
    Node* node = PushBlankScreen()->Add(Group()).At(50, 50).Run(ShakeAction::actionWithDuration(1, 10));
    Wait(0.3f);
    EXPECT_NE(node->position(), Point(50, 50));
    // The shake would last a second and is stopped after 0.3, so the position has to be restored
    // without the action reaching its end.
    node->stopAllActions();
    Frame();
    EXPECT_EQ(node->position(), Point(50, 50));
}

TEST_F(Helpers, ANodeIsSavedAsAPictureWhereverItStands) {
    Node* box = PushBlankScreen()->Add(engine::create<engine::ColorBox>(Size(20, 10), color::kRed)).At(300, 300);
    // The check stops the test on failure, because the next line reads the saved file. The box
    // stands at 300, 300, yet must fill the picture up to its last pixel at 19, 9.
    ASSERT_TRUE(GavoRenderToTexture(box, 20, 10, "saved.png"));
    const auto image = engine::Image::decode(engine::files::read((DataFolder() / "saved.png").string()).value());
    EXPECT_EQ(image.value().colorAt(19, 9), color::kRed);
    EXPECT_EQ(box->position(), Point(300, 300));
    EXPECT_FALSE(GavoRenderToTexture(box, 20, 10, ""));
}

}  // namespace

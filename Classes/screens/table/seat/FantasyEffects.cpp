#include "screens/table/seat/FantasyEffects.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"

namespace {

void FadeInLater(Node* glow, std::string_view file, Point at, int z, float delay, float seconds) {
    NtfRunFadeIn2(AddTo(glow, Picture(file)).At(at).Z(z), delay, seconds);
}

/// A light that rushes in from one side; `side` is -1 for the left and 1 for the right.
void LightMoveTo(Node* glow, float side) {
    const float middle = kDesignSize.width / 2;
    AddTo(glow, Picture("ImgAnim/A_imgLightLeft.png"))
        .At(middle + side * (middle + 819), 460)
        .FlipX(side > 0)
        .Opacity(0)
        .Z(5)
        .Run(act::sequence(
            {act::parallel({act::moveTo(0.5f, {middle + side * 144, 437}), act::fadeIn(1)}), act::remove()}));
}

}  // namespace

Node* ShowDreamAntima(bool fitToMark) {
    // The first star shines over the frame, the others through its gaps.
    constexpr Sparkle kOverFrame[] = {{{50, 262}, 0.8f}};
    constexpr Sparkle kUnderFrame[] = {
        {{27, 135}, 0.6f, 1.2f}, {{192, 194}, 0.8f}, {{-10, 5}, 0.7f}, {{120, 10}, 0.6f}, {{320, 60}, 0.8f}};
    Node* mark = Group({372, 309});
    auto frame = AddTo(mark, Picture("ImgAnim/A_bkg_playDream.png")).CornerAt(0, 0).Z(30);
    if (fitToMark) frame.Stretch(mark->size());
    AddSparkles(mark, kOverFrame, 1, 30);
    AddSparkles(mark, kUnderFrame, 1, 10);
    return mark;
}

Node* EnableAntiAnima() {
    constexpr float kFlashAt = 0.5f;
    constexpr float kTitleAt = kFlashAt + 0.7f;
    constexpr float kStarsAt = kTitleAt + 0.3f;
    constexpr float kFadeAt = kStarsAt + 0.8f;
    constexpr Sparkle kStars[] = {{{415, 373}, 0.3f}, {{503, 312}, 0.4f}, {{675, 357}, 0.6f}};

    Node* glow = Group(kDesignSize);
    glow->setCascadesOpacity(true);
    LightMoveTo(glow, -1);
    LightMoveTo(glow, 1);
    // Our flash is a soft radial light drawn at a quarter of the screen, which loses nothing when stretched over it.
    AddTo(glow, Picture("ImgAnim/A_imgStrongLight.png"))
        .CornerAt(0, 0)
        .Stretch(kDesignSize)
        .Opacity(0)
        .Z(4)
        .Run(act::sequence({act::delay(kFlashAt), act::fadeIn(0.3f), act::delay(0.1f), act::fadeOut(0.3f)}));
    FadeInLater(glow, "ImgAnim/A_bkgFantasyW.png", {568, 350}, 2, kTitleAt, 0.3f);
    FadeInLater(glow, "ImgAnim/A_imgFantasy.png", {541, 350}, 4, kTitleAt, 0.3f);
    FadeInLater(glow, "ImgAnim/A_imgFanstasy02.png", {598, 315}, 3, kTitleAt, 0.3f);
    for (const Sparkle& star : kStars) {
        FadeInLater(glow, "ImgAnim/A_imgFantasyStar.png", star.corner, 5, kStarsAt, star.fadeSeconds);
    }
    glow->runAction(act::sequence({act::delay(kFadeAt), act::fadeOut(0.6f), act::delay(0.2f), act::remove()}));
    return glow;
}

/*
 * Plays the win and lose effects as an overlay that ends itself through NtfExitScene. The winning
 * word shrinks into place and timed actions on the overlay then add a burst and a sweep of light.
 * The losing word bounces in and is exchanged for seven pieces that drop one after another.
 */
#include "screens/table/seat/ResultOverlay.h"

#include "screens/Screen.h"

namespace {

constexpr Point kWinCentre{540, 480};
constexpr Point kLoseCentre{568, 485};

}  // namespace

bool CGavoEffects::init() {
    SetBlocked(false);
    return true;
}

CGavoEffects* CGavoEffects::create() {
    auto* overlay = engine::create<CGavoEffects>();
    overlay->Add(Picture("ImgTxt/Bkg_Win.png"))
        .Centered()
        .Scale(8)
        .Z(20)
        .Run(act::parallel({act::moveTo(0.1f, kWinCentre), act::scaleTo(0.1f, 1)}));
    // The first delay equals the word's own 0.1 seconds, so the burst starts as it lands. The
    // sweep follows at 1.2 seconds and the exit at 2.9.
    overlay->runAction(act::sequence({act::delay(0.1f), act::call(overlay, &CGavoEffects::AddBurst), act::delay(1.1f),
                                      act::call(overlay, &CGavoEffects::AddSweep), act::delay(1.7f),
                                      act::call(overlay, &CGavoEffects::NtfExitScene)}));
    return overlay;
}

void CGavoEffects::AddBurst() {
    Add(Picture("ImgAnim/bkg_play_win02.png"))
        .At(535, 480)
        .Z(20)
        .Run(act::sequence({act::delay(0.1f), act::parallel({act::scaleTo(0.5f, 3.5f), act::fadeOut(0.9f)})}));
}

void CGavoEffects::AddSweep() {
    // Its stencil is our word of victory itself, so it stands exactly where the word came to rest.
    Add(NtfAddMaskLight2("ImgAnim/bkg_play_light02.png", "ImgAnim/bkg_play_light01.png", 0, 0.5f)).At(kWinCentre).Z(30);
}

CGavoEffects* CGavoEffects::create2() {
    auto* overlay = engine::create<CGavoEffects>();
    // Crumble is called just before the word is removed, so the pieces already lie in its place
    // when it goes.
    overlay->Add(Picture("ImgTxt/Bkg_lose.png"))
        .At(kLoseCentre)
        .Scale(0.1f)
        .Z(20)
        .Run(act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1), act::delay(0.2f),
                            act::call(overlay, &CGavoEffects::Crumble), act::remove()}));
    return overlay;
}

void CGavoEffects::Crumble() {
    constexpr float kStillSeconds = 0.5f;
    // A larger lag means a later, slower and deeper fall: the first part waits 1.3 seconds and
    // drops to 250, the last waits 0.6 and drops to 320. The order must match the pictures'
    // numbers.
    constexpr std::array kLagOfPart{7.f, 5.5f, 4.5f, 3.5f, 2.f, 1.f, 0.f};
    int part = 0;
    for (const float lag : kLagOfPart) {
        Add(Picture(Format("ImgAnim/Bkg_lose_part0%d.png", ++part)))
            .At(kLoseCentre)
            .Z(20)
            .Run(act::sequence({act::delay(kStillSeconds + 0.1f + 0.1f * lag),
                                act::moveTo(0.1f + 0.01f * lag, {568, 320 - 10 * lag}), act::hide()}));
    }
    // The slowest part lands after 1.47 seconds, well before this exit at 2.3.
    after(kStillSeconds + 1.8f, {this, &CGavoEffects::NtfExitScene});
}

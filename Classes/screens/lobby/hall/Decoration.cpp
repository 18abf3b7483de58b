/*
 * Dresses the hall with backdrops, swinging beams, two glowing signs and twinkles, all of them
 * children of the layer passed in. The standing pictures are added once and carry their own
 * endless actions. The twinkles come from a loop that runs on the hall itself, so stopping the
 * hall's actions ends it; their sprites remove themselves.
 */
#include "screens/lobby/hall/Decoration.h"

#include "screens/Screen.h"

namespace {

// Serves both as a twinkle's life and as the pause between rounds, so one round fades out as the
// next begins.
constexpr float kTwinkleSeconds = 1.6f;

Action Swing(float first, float second) {
    return act::forever({act::rotateTo(2, first), act::delay(3), act::rotateTo(2, second), act::delay(3)});
}

void AddSpotlights(CZunLayer& hall) {
    constexpr std::string_view kBeam = "BigBkg/imgLightMain.png";
    // The beams hang by their outer upper corners, 23 points outside the hall both ways, which
    // keeps the corners out of view.
    constexpr float kOverhang = 23;
    const float top = hall.height() + kOverhang;
    hall.Add(Picture(kBeam)).At(-kOverhang, top, anchor::kUpperLeft).Z(5).Run(Swing(15, -5));
    // Flipped and with the angles negated, so the two beams mirror each other.
    hall.Add(Picture(kBeam)).At(hall.width() + kOverhang, top, anchor::kUpperRight).FlipX().Z(5).Run(Swing(-15, 5));
}

void AddNeonSign(CZunLayer& hall, std::string_view halo, std::string_view tube, Point place, Point anchor) {
    const Action pulse = act::forever({act::fadeTo(3, 45), act::fadeIn(3), act::delay(2)});
    // The halo alone pulses, in a cycle of 3 + 3 + 2 = 8 seconds; the tube above it stays lit.
    hall.Add(Picture(halo)).At(place, anchor).Z(10).Run(pulse);
    hall.Add(Picture(tube)).At(place, anchor).Z(12);
}

void Twinkle(Node* hall, Point place) {
    const Action vanish = act::sequence({act::fadeOut(kTwinkleSeconds), act::remove()});
    const Action swell =
        act::sequence({act::scaleTo(kTwinkleSeconds / 2, 0.7f), act::scaleTo(kTwinkleSeconds / 2, 0.1f)});
    const auto add = [&](std::string_view file) {
        return AddTo(hall, Picture(file)).At(place).Z(5).Scale(0.1f).Run(vanish);
    };
    add("ImgAnim/imgLightCircle.png").Run(act::scaleTo(kTwinkleSeconds, 0.7f));
    // Swelling, fading and turning run side by side. At 45 degrees in 0.1 seconds the star turns
    // twice within its 1.6 seconds.
    add("ImgAnim/imgLightStar.png").Run(swell).Run(act::forever(act::rotateBy(0.1f, 45)));
}

void AddStars(Node* hall) {
    Twinkle(hall, {385, 459});
}

void AddStars2(Node* hall) {
    Twinkle(hall, {645, 412});
}

void AddStars3(Node* hall) {
    Twinkle(hall, {762, 462});
}

}  // namespace

void DecorateHall(CZunLayer& hall) {
    hall.Add(Picture("BigBkg/bkg_General.png")).CornerAt(0, 0).Z(1);
    hall.Add(Picture("BigBkg/imgBkgMain.png")).At(hall.size().at(anchor::kTop), anchor::kTop).Z(3);
    AddSpotlights(hall);
    hall.Add(NtfAddRollImg("ImgIcon/imgMaskFlag.png", "ImgIcon/imgFlag.png", 30))
        .At(hall.size().center() - Point(2, 0))
        .Z(100);
    AddNeonSign(hall, "SmallImg/imgZaz02.png", "SmallImg/imgZaz02a.png", {277, 567}, anchor::kCenter);
    AddNeonSign(hall, "SmallImg/imgZaz01.png", "SmallImg/imgZaz01a.png", {hall.width() - 275, 582},
                anchor::kLowerRight);
    hall.runAction(
        act::forever({act::delay(kTwinkleSeconds), act::call(AddStars), act::call(AddStars2), act::call(AddStars3)}));
}

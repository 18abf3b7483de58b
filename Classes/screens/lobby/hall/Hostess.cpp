/*
 * Runs the hostess on timers: she slides in after 0.4 seconds, nods when she has arrived, and
 * begins to blink at 2.2 seconds. The figure and the head are separate sprites, and the head stays
 * hidden until the first nod. A touch repeats the nod.
 */
#include "screens/lobby/hall/Hostess.h"

#include "screens/Screen.h"

namespace {

constexpr Point kStand{kDesignSize.width / 2 + 6, 0};

Action Nod() {
    return act::frames({"BigBkg/imgWomanNomal.png", "BigBkg/imgWomanDown.png", "BigBkg/imgWomanNomal.png",
                        "BigBkg/imgWomanUp.png", "BigBkg/imgWomanNomal.png", "BigBkg/imgWomanDown01.png",
                        "BigBkg/imgWomanNomal.png", "BigBkg/imgWomanDown01.png", "BigBkg/imgWomanNomal.png"},
                       0.1f);
}

}  // namespace

bool Hostess::init() {
    figure_ = AddTo(this, Picture("BigBkg/imgWoman.png")).Anchor(anchor::kBottom);
    // Anchored at the middle of her feet, she starts wholly beyond the left edge.
    figure_->setX(-figure_->width());
    head_ = AddTo(this, Picture("BigBkg/imgWomanNomal.png")).CornerAt(490, 232).Hidden();
    after(0.4f, {this, &Hostess::GirlMoveIn});
    after(2.2f, {this, &Hostess::AddWomenBlink});
    return true;
}

void Hostess::GirlMoveIn() {
    // She overshoots and swings back: 119 - 134 + 15 = 0 ends exactly at kStand. The steps take
    // 0.3 + 0.15 + 0.15 = 0.6 seconds, the delay before the nod below.
    figure_->runAction(act::sequence(
        {act::moveTo(0.3f, kStand + Point(119, 0)), act::moveBy(0.15f, {-134, 0}), act::moveBy(0.15f, {15, 0})}));
    after(0.6f, {this, &Hostess::AddWomenShake});
}

// From her first nod on, the head is a picture of its own.
void Hostess::AddWomenShake() {
    // Stopping and placing her makes this work at any moment: a touch during the walk puts her in
    // place at once, and one during a nod starts it afresh.
    figure_->stopAllActions();
    figure_->setPicture("BigBkg/imgWoman1.png");
    figure_->setPosition(kStand);
    head_->stopAllActions();
    Describe(head_).Visible(true).Run(Nod());
}

void Hostess::AddWomenBlink() {
    const std::string open = "BigBkg/imgEye01.png";
    const std::string half = "BigBkg/imgEye02.png";
    const std::string shut = "BigBkg/imgEye03.png";
    // Her open eyes are the head's own, so the lids need no drawing between blinks.
    const Action blink = act::forever(
        {act::show(), act::frames({half}, 0.15f), act::frames({shut, half, open}, 0.08f), act::hide(), act::delay(5)});
    AddTo(this, Picture(open)).At(450, 503).Run(blink);
}

void Hostess::OnClickWoman() {
    after(0.1f, {this, &Hostess::AddWomenShake});
    g_GmAnaly->NtfOnEvent("点击美女");
}

/*
 * Counts the seconds down on a schedule and shows them as a number and as a ring that is gradually
 * covered. EnableTimer starts the count, and UpdateTimer ends it by calling EnableTimer with
 * zeros.
 */
#include "screens/table/fantasy/FantasyTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Progress.h"
#include "screens/Screen.h"

bool FantasyTimer::init() {
    using engine::Progress;
    constexpr Size kRing{41, 41};
    AddTo(this, Picture("SmallImg/bkg_picture_myself02.png")).Stretch({50, 50});
    calm_ring_ = AddTo(this, Picture("SmallImg/img_jindu_02.png")).Stretch(kRing);
    red_ring_ = AddTo(this, Picture("SmallImg/img_jindu_red01.png")).Stretch(kRing);
    spent_ = AddTo(this, engine::create<Progress>("SmallImg/picture_jindu_bkg02.png", Progress::Shape::Clockwise))
                 .Stretch(kRing);
    seconds_ = AddTo(this, BoxedText("", 16, {62, 30}, HAlign::Center)).At(0, 0);
    setVisible(false);
    return true;
}

void FantasyTimer::EnableTimer(int seconds, int total) {
    setVisible(seconds >= 1);
    if (!isVisible()) return unschedule(&FantasyTimer::UpdateTimer);
    left_ = static_cast<float>(seconds);
    // A total below the time left is raised to it, which keeps the percentage from going negative
    // and the divisor above zero.
    total_ = static_cast<float>(std::max(total, seconds));
    calm_ring_->setVisible(true);
    red_ring_->setVisible(false);
    // Draws the first state now, not at the next tick.
    UpdateTimer(0);
    schedule(&FantasyTimer::UpdateTimer);
}

void FantasyTimer::UpdateTimer(float elapsed) {
    left_ -= elapsed;
    if (left_ < 0) return EnableTimer(0, 0);
    seconds_->SetValueW("%ld", std::lround(left_));
    // With 15 of 60 seconds left, 100 - 25 = 75 percent is covered.
    spent_->setPercentage(100 - left_ * 100 / total_);
    // A visible red ring means that the warning has begun, so the fade is not restarted at each
    // tick.
    if (left_ > warning_seconds_ || red_ring_->isVisible()) return;
    calm_ring_->setVisible(false);
    red_ring_->setVisible(true);
    NtfRunFadeIn(red_ring_, 0.5f);
}

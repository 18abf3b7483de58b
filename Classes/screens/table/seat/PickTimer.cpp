/*
 * Counts a turn down against the clock: starting fixes a deadline, and a scheduled update works
 * out the whole seconds left until it closes the ring. A cover grows with the time used, and for
 * the last seconds the digits, the red ring and the owner's warning come in. Closing is also the
 * first step of starting, so nothing of the previous turn carries over.
 */
#include "screens/table/seat/PickTimer.h"

#include <algorithm>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Digits.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoUtil/Clock.h"
#include "engine/scene/Progress.h"

namespace {

constexpr int kDigitsTag = 1;

}  // namespace

bool PickTimer::init() {
    mask_ = AddTo(this, Picture("ImgIcon/imgTimerMask.png"));
    AddTo(this, Picture(large_ ? "SmallImg/img_jindu_02.png" : "SmallImg/img_jindu_03.png"));
    red_ring_ = AddTo(this, Picture(large_ ? "SmallImg/img_jindu_red01.png" : "SmallImg/img_jindu_red03.png"));
    const char* cover = large_ ? "SmallImg/picture_jindu_bkg02.png" : "SmallImg/picture_jindu_bkg03.png";
    spent_ = AddTo(this, engine::create<engine::Progress>(cover, engine::Progress::Shape::Clockwise)).Z(1);
    setVisible(false);
    return true;
}

void PickTimer::Start(int secondsLeft, int secondsTotal) {
    ClosePickTimer();
    deadline_ = GetCurTM() + secondsLeft;
    // At least 1, because the update divides by it.
    seconds_total_ = std::max(1, secondsTotal);
    mask_->setVisible(false);
    red_ring_->setVisible(false);
    setVisible(true);
    schedule(&PickTimer::UpdatePickTimer);
    UpdatePickTimer();
}

void PickTimer::ClosePickTimer() {
    unschedule(&PickTimer::UpdatePickTimer);
    removeChildByTag(kDigitsTag);
    setVisible(false);
    seconds_left_ = 0;
}

void PickTimer::UpdatePickTimer() {
    const auto rest = static_cast<int>(deadline_ - GetCurTM());
    if (rest <= 0) return ClosePickTimer();
    // The update runs far more often than the seconds change, so it redraws only on a new value.
    if (std::exchange(seconds_left_, rest) == rest) return;

    // With 15 of 60 seconds left the cover stands at 75 percent.
    spent_->setPercentage(100 - static_cast<float>(rest) * 100 / static_cast<float>(seconds_total_));
    if (rest > kWarningSeconds) return;
    ReplaceIn(this, kDigitsTag, AddNumImg(rest, DigitStyle::Plain)).CenterAt(0, 0).Z(1);
    // The red ring's visibility doubles as the mark that the warning was given; Start hides it
    // again.
    if (!red_ring_->isVisible()) Warn();
}

void PickTimer::Warn() {
    mask_->setVisible(true);
    red_ring_->setVisible(true);
    NtfRunFadeIn(red_ring_, 1.5f);
    on_warning_();
}

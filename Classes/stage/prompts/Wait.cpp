/*
 * Runs a busy indicator that shows a text and can call a time-out. BeginWait arms the countdown,
 * CountDown runs it down on a schedule set in init, and EndWait disarms it and removes the node.
 * The stage-wide functions share g_WaitHUD: the first wait creates the indicator, later ones reuse
 * it.
 */
#include "stage/prompts/Wait.h"

#include <utility>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Labels.h"
#include "GavoUtil/text/GameText.h"
#include "stage/Stage.h"

Weak<CZnWaitHUD> g_WaitHUD;

namespace {

constexpr int kFirstOfAll = -99999;
constexpr int kOverAll = 99999;
constexpr float kStepSeconds = 0.1f;

}  // namespace

bool CZnWaitND::init() {
    Describe(this).Anchor(anchor::kLowerLeft).Z(kOverAll).Priority(kFirstOfAll).Hidden();
    AddTo(this, Picture(kDimPicture)).CornerAt(0, 0).Stretch(size()).Z(1);
    Node* box = AddTo(this, Group({256, 256})).Centered().Z(5);
    AddTo(box, Animation("loading01", Skeleton::Loop::Forever)).At(128, 128).Z(10);
    label_ = AddTo(box, MakeLabel("", 32)).At(128, 0, anchor::kBottom).Z(15);

    setTouchEnabled(true);
    schedule(&CZnWaitND::CountDown, kStepSeconds);
    return true;
}

void CZnWaitND::BeginWait(std::string_view text, TimeOut timeOut, float seconds) {
    time_out_ = std::move(timeOut);
    seconds_left_ = seconds;
    RefWait(text);
    setVisible(true);
}

void CZnWaitND::RefWait(std::string_view text) {
    label_->setText(StringToUTF8(text));
}

void CZnWaitND::EndWait() {
    time_out_ = {};
    setVisible(false);
    removeFromParent();
}

void CZnWaitND::CountDown(float seconds) {
    // A wait begun with 0 seconds stops here at each tick, so it lasts until EndWait.
    if (!isVisible() || !time_out_ || seconds_left_ <= 0) return;
    // With 0.25 seconds and ticks of 0.1, the third tick leaves -0.05 and calls the time-out.
    seconds_left_ -= seconds;
    if (seconds_left_ > 0) return;
    time_out_(this);
    time_out_ = {};
    seconds_left_ = 0;
}

CZnWaitHUD* CZnWaitHUD::create() {
    auto* indicator = engine::create<CZnWaitHUD>();
    g_stage->addScene(indicator);
    return indicator;
}

void NtfBeginWait(std::string_view text, CZnWaitND::TimeOut timeOut, float seconds) {
    if (!g_stage) return;
    if (!g_WaitHUD) g_WaitHUD = CZnWaitHUD::create();
    g_WaitHUD->BeginWait(text, std::move(timeOut), seconds);
}

void NtfBeginWait(std::string_view text, float seconds) {
    NtfBeginWait(
        text, [] { NtfEndWait(); }, seconds);
}

void NtfRefWait(std::string_view text) {
    if (g_WaitHUD) g_WaitHUD->RefWait(text);
}

void NtfEndWait() {
    // The global is emptied before EndWait runs, so a wait begun from then on creates a new
    // indicator and does not reuse the one being removed.
    if (CZnWaitHUD* indicator = std::exchange(g_WaitHUD, nullptr)) indicator->EndWait();
}

/*
 * Runs a list cell whose background follows three flags: enabled, selected and clicked. The flags
 * change through SetEnable and SetMark, and RefBkgImg then picks the one background to show. A
 * touch goes first to a child layer if forwarding is on, then to the inner button, and last to the
 * cell itself; the end of the touch follows the same choice.
 */
#include "GavoCtrl/Cell.h"

#include <utility>

#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"

namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 1.2f;
constexpr int kBackgroundZ = 1;
constexpr int kPressedBackgroundZ = 2;

}  // namespace

CZunCell* CZunCell::create(Size size) {
    auto* cell = engine::create<CZunCell>();
    cell->setSize(size);
    return cell;
}

CZunCell* CZunCell::create(std::string_view normal, std::string_view selected, std::string_view disabled) {
    CZunCell* cell = create();
    cell->SetCellBkg(normal, selected, disabled);
    return cell;
}

void CZunCell::SetCellBkg(std::string_view normal, std::string_view selected, std::string_view disabled) {
    for (const auto& [state, file] : {std::pair{kNormal, normal}, {kSelected, selected}, {kDisabled, disabled}}) {
        if (file.empty()) continue;
        Sprite* background = Picture(file);
        // Placed by half its own size, not the cell's: a 200 by 80 background goes to (100, 40).
        ReplaceIn(this, state, background).At(background->size().center()).Z(kBackgroundZ);
        if (state == kNormal) setSize(background->size());
    }
    RefBkgImg();
}

void CZunCell::SetEnable(bool enabled) {
    enabled_ = enabled;
    RefBkgImg();
}

void CZunCell::SetMark(bool& mark, bool on) {
    // A disabled cell ignores changes to its marks, but keeps those it had, so a selected cell
    // shows as selected again once enabled.
    if (!enabled_ || mark == on) return;
    mark = on;
    RefBkgImg();
}

Node* CZunCell::BackgroundOrNormal(Child state) const {
    Node* background = child(state);
    return background ? background : child(kNormal);
}

void CZunCell::RefBkgImg() {
    // Disabled outranks clicked and selected. The result is null when the cell has no normal
    // background to fall back on.
    const Node* shown = BackgroundOrNormal(!enabled_ ? kDisabled : clicked_ || selected_ ? kSelected : kNormal);
    for (const Child state : {kNormal, kSelected, kDisabled}) {
        if (Node* background = child(state)) background->setVisible(background == shown);
    }
}

void CZunCell::RunFadeOut(float seconds, Handler done) {
    // One callback is kept, so a second fade started before the first ends replaces it.
    faded_out_ = std::move(done);
    NtfRunFadeOut(this, seconds);
    after(seconds, {this, &CZunCell::RunOutfunc});
}

void CZunCell::RunScaleAction(Node* node, float seconds, float scale) {
    NtfRunScaleAction(node, seconds, scale);
}

bool CZunCell::touchBegan(const Touch& touch) {
    if (!enabled_) return false;
    // Looked up afresh for each touch. While a child holds the touch, the cell neither marks
    // itself clicked nor calls its own handler.
    forwarded_ = forwards_touches_ ? ZunTouchHit(this, touch) : nullptr;
    if (forwarded_) return forwarded_->touchBegan(touch);

    if (Node* button = child(kInnerButton); IsTouchOn(button, touch)) {
        inner_button_pressed_ = true;
        RunScaleAction(button, kPressSeconds, kPressedScale);
        return true;
    }

    NtfClicked();
    if (!press_animation_) return true;
    Node* background = BackgroundOrNormal(kSelected);
    if (!background) return false;
    background->setZ(kPressedBackgroundZ);
    RunScaleAction(background, kPressSeconds, kPressedScale);
    return true;
}

void CZunCell::touchMoved(const Touch& touch) {
    if (enabled_ && forwarded_) forwarded_->touchMoved(touch);
}

void CZunCell::TouchOver() {
    // A press on the inner button never marked the cell clicked, so there is only the button's
    // scale to undo.
    if (inner_button_pressed_) return RunScaleAction(child(kInnerButton), kPressSeconds, 1);

    if (Node* background = BackgroundOrNormal(kSelected); background && press_animation_) {
        background->setZ(kBackgroundZ);
        RunScaleAction(background, kPressSeconds, 1);
    }
    NtfUnClick();
}

void CZunCell::touchEnded(const Touch& touch) {
    if (!enabled_) return;
    // Forgets the child before calling it, so the next touch starts with none.
    if (CZunLayer* layer = std::exchange(forwarded_, nullptr)) return layer->touchEnded(touch);
    TouchOver();
    // The handler may ask IsInnerButtonPressed, so the flag is cleared only after it returns.
    SimClickEnd();
    inner_button_pressed_ = false;
}

void CZunCell::touchCancelled(const Touch& touch) {
    if (!enabled_) return;
    if (CZunLayer* layer = std::exchange(forwarded_, nullptr)) return layer->touchCancelled(touch);
    // Restores the look as a normal end does, but the handler is not called.
    TouchOver();
    inner_button_pressed_ = false;
}

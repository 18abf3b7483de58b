/*
 * Lets a finger toggle or drag a switch whose picture is a separate face sprite. touchBegan notes
 * where the face was gripped, touchMoved makes the face follow, and the end of the touch settles
 * on a side through setOn. on_ changes at once, while the face may still be sliding there.
 */
#include "GavoCtrl/GavoSwitch.h"

#include "GavoCtrl/input/Thumb.h"

CZunSwitch* CZunSwitch::create(const SwitchParts& parts) {
    auto* control = engine::create<CZunSwitch>();
    return control->initWithMaskSprite(parts) ? control : nullptr;
}

bool CZunSwitch::initWithMaskSprite(const SwitchParts& parts) {
    face_ = engine::create<CZnSwitchSprite>(parts);
    if (!face_) return false;
    addChild(face_);
    setPlacedByCorner(false);
    setAnchor(anchor::kCenter);
    setSize(face_->size());
    setEnabled(true);
    return true;
}

void CZunSwitch::setOn(bool on, bool animated) {
    on_ = on;
    const float target = on ? face_->getOnPosition() : face_->getOffPosition();
    // An earlier slide would go on pulling the face towards its old target.
    face_->stopAllActions();
    if (!animated) return face_->setSliderXPosition(target);
    face_->runAction(act::tween(0.2f, "sliderXPosition", face_->getSliderXPosition(), target));
}

void CZunSwitch::needsLayout() {
    if (!face_) return;
    face_->setOpacity(ControlOpacity(isEnabled()));
    face_->getThumbSprite()->setColor(ThumbTint(isSelected()));
}

bool CZunSwitch::touchBegan(const Touch& touch) {
    if (!isVisible() || !isEnabled() || !isTouchInside(touch)) return false;
    moved_ = false;
    // Keeps the face from jumping under the finger: gripped at 30 with the face at 0, it stands at
    // -8 when the finger reaches 22.
    grip_ = worldToLocal(touch.location).x - face_->getSliderXPosition();
    setSelected(true);
    return true;
}

void CZunSwitch::touchMoved(const Touch& touch) {
    moved_ = true;
    face_->stopAllActions();
    face_->setSliderXPosition(worldToLocal(touch.location).x - grip_);
}

void CZunSwitch::touchEnded(const Touch& touch) {
    // Runs first, so isOn() still gives the old state inside the handler.
    CallHandler();
    touchCancelled(touch);
}

void CZunSwitch::touchCancelled(const Touch& touch) {
    setSelected(false);
    // After a drag the finger's side decides: with a width of 80, 40 is on and 39 is off.
    setOn(moved_ ? worldToLocal(touch.location).x >= width() / 2 : !on_, true);
}

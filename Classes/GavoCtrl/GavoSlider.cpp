/*
 * Turns a finger's position into a value between two ends and draws that value as a thumb on a
 * partly filled track. Drags and range changes both pass through setValue, which clamps the value
 * and lays the sprites out again. A drag is also held within the allowed limits, which a direct
 * call of setValue does not consult.
 */
#include "GavoCtrl/GavoSlider.h"

#include <algorithm>

#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/input/Thumb.h"

CZunUISlider* CZunUISlider::create(std::string_view background, std::string_view progress, std::string_view thumb) {
    CZunUISlider* slider = create();
    slider->initWithSprites(NtfCreateSprite(background), NtfCreateSprite(progress), NtfCreateSprite(thumb));
    return slider;
}

bool CZunUISlider::initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb) {
    if (!RequireSprite(background, "Background sprite must be not nil") ||
        !RequireSprite(progress, "Progress sprite must be not nil") ||
        !RequireSprite(thumb, "Thumb sprite must be not nil")) {
        return false;
    }
    setPlacedByCorner(false);
    // Comes before the sprites are set, because their setters place them by the slider's height.
    setSize(background->bounds().united(thumb->bounds()).size);
    setBackgroundSprite(background);
    setProgressSprite(progress);
    setThumbSprite(thumb);
    setMaximumValue(1);
    setMinimumValue(0);
    setValue(0);
    setEnabled(true);
    return true;
}

void CZunUISlider::setBackgroundSprite(Sprite* sprite) {
    background_ = Replace(kBackground, sprite).Centered().Z(kBackground);
    needsLayout();
}

void CZunUISlider::setProgressSprite(Sprite* sprite) {
    progress_ = Replace(kProgress, sprite).At(0, height() / 2, anchor::kLeft).Z(kProgress);
    needsLayout();
}

void CZunUISlider::setThumbSprite(Sprite* sprite) {
    thumb_ = Replace(kThumb, sprite).At(0, height() / 2).Z(kThumb);
    needsLayout();
}

void CZunUISlider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    needsLayout();
}

void CZunUISlider::setMinimumValue(float minimum) {
    // Also resets the drag limit at this end, so a narrower limit has to be set after the range.
    minimum_ = minimum_allowed_ = minimum;
    // Keeps the ends apart, as the clamp and the division in needsLayout need: a minimum of 5
    // against a maximum of 1 moves the maximum to 6.
    if (minimum >= maximum_) maximum_ = maximum_allowed_ = minimum + 1;
    setValue(value_);
}

void CZunUISlider::setMaximumValue(float maximum) {
    maximum_ = maximum_allowed_ = maximum;
    if (maximum <= minimum_) minimum_ = minimum_allowed_ = maximum - 1;
    setValue(value_);
}

void CZunUISlider::needsLayout() {
    // The sprite setters call this one by one during setup, before all three sprites are there.
    if (!background_ || !progress_ || !thumb_) return;
    // On a background 200 wide, 0.25 in a range from 0 to 1 puts the thumb at 50. The progress
    // picture is then cropped to that width, not squeezed.
    thumb_->setX((value_ - minimum_) / (maximum_ - minimum_) * background_->width());
    thumb_->setOpacity(ControlOpacity(isEnabled()));
    thumb_->setColor(ThumbTint(isSelected()));
    Rect filled = progress_->textureRect();
    filled.size.width = thumb_->x();
    progress_->setTextureRect(filled);
}

// At either end, half of the thumb stands beyond the track.
bool CZunUISlider::isTouchInside(const Touch& touch) const {
    if (!thumb_) return false;
    Rect area = bounds();
    area.origin.x -= thumb_->width() / 2;
    area.size.width += thumb_->width();
    return area.contains(worldToParent(touch.location));
}

bool CZunUISlider::touchBegan(const Touch& touch) {
    if (!isVisible() || !isEnabled() || !isTouchInside(touch)) return false;
    setSelected(true);
    // The thumb jumps to the finger at once, without waiting for a move.
    touchMoved(touch);
    return true;
}

void CZunUISlider::touchMoved(const Touch& touch) {
    const float share = worldToLocal(touch.location).x / background_->width();
    // With a range from 0 to 10 and a width of 200, a finger at 150 gives 7.5, or 6 if that is the
    // allowed maximum.
    setValue(std::max(std::min(minimum_ + share * (maximum_ - minimum_), maximum_allowed_), minimum_allowed_));
}

/*
 * Assembles a switch's face from its sprites and labels and slides it by a single number,
 * slider_x_. init checks the sprites, builds the masked window and then hands each part to its
 * setter. Every setter and every slide ends in needsLayout, which places all parts afresh from
 * slider_x_.
 */
#include "GavoCtrl/input/SwitchSprite.h"

#include <algorithm>

#include "GavoCtrl/input/Thumb.h"
#include "engine/scene/MaskNode.h"

bool CZnSwitchSprite::init() {
    // Checked before any setter runs, because the first one already lays out all three sprites.
    if (!RequireSprite(parts_.mask, "Mask must not be nil.") ||
        !RequireSprite(parts_.on, "onSprite must not be nil.") ||
        !RequireSprite(parts_.off, "offSprite must not be nil.") ||
        !RequireSprite(parts_.thumb, "thumbSprite must not be nil.")) {
        return false;
    }
    setSize(parts_.mask->size());
    setCascadesOpacity(true);
    parts_.mask->setPosition(size().center());

    window_ = engine::create<engine::MaskNode>(parts_.mask);
    window_->setCascadesOpacity(true);
    addChild(window_);
    setOnSprite(parts_.on);
    setOffSprite(parts_.off);
    setThumbSprite(parts_.thumb);
    setOnLabel(parts_.onLabel);
    setOffLabel(parts_.offLabel);
    // Leaves the thumb flush with the left edge: with an on side of 100 and a thumb of 40 this
    // gives -80, so the seam stands at 20, half a thumb in.
    setOffPosition(parts_.thumb->width() / 2 - onSideWidth());
    return true;
}

void CZnSwitchSprite::setSliderXPosition(float x) {
    slider_x_ = std::min(std::max(x, getOffPosition()), getOnPosition());
    needsLayout();
}

void CZnSwitchSprite::updateTween(float value, const std::string& key) {
    ZunPrint(CZnLogLvl::Debug, "key = %s, value = %f", key.c_str(), value);
    setSliderXPosition(value);
}

void CZnSwitchSprite::needsLayout() {
    const Point seam(onSideWidth() + slider_x_, 0);
    parts_.on->setPosition(Point(slider_x_, 0) + parts_.on->size().center());
    parts_.off->setPosition(seam + parts_.off->size().center());
    parts_.thumb->setPosition(seam.x, height() / 2);

    const Point clearOfThumb(parts_.thumb->width() / 6, 0);
    if (parts_.onLabel) parts_.onLabel->setPosition(parts_.on->position() - clearOfThumb);
    if (parts_.offLabel) parts_.offLabel->setPosition(parts_.off->position() + clearOfThumb);
}

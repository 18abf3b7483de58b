#include "GavoCtrl/scroll/ViewLRCenter.h"

#include <algorithm>

namespace {

constexpr float kEnlarged = 1.1f;
/// A swipe must be longer than this to turn a card.
constexpr float kSwipe = 150;
/// The tag of the action that grows or shrinks a card.
constexpr int kScaling = 7001;

}  // namespace

void CZunViewLRCenter::AddViewCell(CZunCell* cell) {
    CZunViewLR::AddViewCell(cell);
    cell->setAnchor(anchor::kBottom);
    cell->setX(cell->x() + cell->width() / 2);
}

void CZunViewLRCenter::InitView() {
    index_ = 0;
    ScaleCurrent(kEnlarged, false);
}

void CZunViewLRCenter::setContentPos() {
    setContentOffset(Select(index_));
    ScaleCurrent(kEnlarged, false);
}

Point CZunViewLRCenter::Select(int index) {
    index_ = std::max(std::min(index, CellCount() - 1), 0);
    return kFirstCardOffset - OnAxis(kPitch * static_cast<float>(index_));
}

void CZunViewLRCenter::ScaleCurrent(float scale, bool animated) {
    CZunCell* card = GetCellByIndex(index_);
    if (!card) return;
    card->stopAction(kScaling);
    animated ? card->runAction(act::scaleTo(kPageTurnSeconds, scale), kScaling) : card->setScale(scale);
}

bool CZunViewLRCenter::touchBegan(const Touch& touch) {
    swipe_start_ = touch.location.x;
    const bool claimed = CZunViewLR::touchBegan(touch);
    // Only a touch on the carousel ends here and enlarges a card again.
    if (claimed && IsTouchInside(touch)) ScaleCurrent(1, true);
    return claimed;
}

void CZunViewLRCenter::touchEnded(const Touch& touch) {
    if (!IsTouchInside(touch)) return;
    CZunViewLR::touchEnded(touch);
    Settle(touch);
}

// A gesture taken away, as by a refresh under the finger, leaves no card between two places.
void CZunViewLRCenter::touchCancelled(const Touch& touch) {
    if (!IsTouchInside(touch)) return;
    CZunViewLR::touchCancelled(touch);
    Settle(touch);
}

void CZunViewLRCenter::Settle(const Touch& touch) {
    const float swipe = touch.location.x - swipe_start_;
    SlideTo(Select(index_ + (swipe < -kSwipe) - (swipe > kSwipe)), kPageTurnSeconds);
    ScaleCurrent(kEnlarged, true);
}

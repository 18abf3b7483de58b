/*
 * Turns touches into movement of the container and taps on cells. touchBegan records the finger
 * and presses the cell under it, touchMoved hands large enough steps to Drag, and EndTouch either
 * lets the list coast or ends the cell's tap. Coasting runs in deaccelerateScrolling until it is
 * slow or too far out, then OnCoastingOver brings the container to rest. The finger lists, moved_
 * and speed_ link these stages, and subclasses steer them through the virtual hooks.
 */
#include "GavoCtrl/scroll/ScrollArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GavoCtrl/helpers/HitTest.h"
#include "GavoUtil/Log.h"

namespace {

constexpr size_t kMaxFingers = 3;
constexpr int kContainerZ = 100;
constexpr int kTouchedCellZ = 2;

// A speed of 20 drops below 1 after 59 calls, having carried the content about 380.
constexpr float kDampingPerFrame = 0.95f;
constexpr float kSlowestCoasting = 1;
/// How far coasting may carry the content beyond an end, as a share of the window.
constexpr float kOvershoot = 0.2f;
constexpr float kSpringBackSeconds = 0.15f;

}  // namespace

bool ScrollArea::init() {
    setClipsToBounds(true);
    container_ = engine::create<Node>();
    container_->setSize(size());
    addChild(container_, kContainerZ);
    return true;
}

CZunCell* ScrollArea::GetCellByIndex(int index) const {
    return index >= 0 && index < CellCount() ? cells_[index] : nullptr;
}

void ScrollArea::InsertCell(CZunCell* cell, size_t index, float spacing, int z) {
    const Point growth = OnAxis(spacing + Along(cell->size()));
    const Size grown{container_->width() + growth.x, container_->height() + growth.y};
    // The container's earlier size, from init or RemoveAllCells, is only a placeholder, so the
    // first cell replaces it instead of adding to it.
    SetContainerSize(cells_.empty() ? cell->size() : grown);
    container_->addChild(cell, z);
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(index), cell);
}

void ScrollArea::RemoveCell(CZunCell* cell) {
    if (touched_cell_ == cell) touched_cell_ = nullptr;
    std::erase(cells_, cell);
    container_->removeChild(cell);
}

// Stops coasting and slides before emptying the container, so that no motion carries over to the
// next content. Fingers that are down stay recorded; ForgetTouches drops those.
void ScrollArea::RemoveAllCells() {
    touched_cell_ = nullptr;
    cells_.clear();
    speed_ = 0;
    unschedule(&ScrollArea::deaccelerateScrolling);
    stopAllActions();
    StopSliding();
    container_->setSize({1, 1});
    container_->setPosition({});
    container_->removeAllChildren();
}

void ScrollArea::ForgetTouches() {
    fingers_.clear();
    inside_fingers_.clear();
    moved_ = false;
}

// Stops a slide but not coasting, since deaccelerateScrolling itself moves the container through
// here.
void ScrollArea::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kSpringBackSeconds);
    JumpTo(offset);
    UpdateContent();
}

void ScrollArea::JumpTo(Point offset) {
    StopSliding();
    container_->setPosition(offset);
}

void ScrollArea::setContentOffsetInDuration(Point offset, float seconds) {
    SlideTo(offset, seconds);
}

void ScrollArea::SlideTo(Point offset, float seconds, Callback<void()> whenThere) {
    unschedule(&ScrollArea::deaccelerateScrolling);
    StopSliding();
    const Point way = offset - GetContainerPos();
    const auto follow = [this, offset, way](float shareLeft) {
        // The share runs from 1 to 0: on the way from 0 to -300, a quarter left gives -225.
        container_->setPosition(offset - way * shareLeft);
        UpdateContent();
    };
    container_->runAction(act::sequence({act::tween(seconds, 1, 0, follow), act::call([whenThere] { whenThere(); })}));
}

float ScrollArea::Confine(float position) const {
    const auto [lowest, highest] = GetLimits();
    // A window of 300 on 800 of content has limits of -500 and 0, so 40 becomes 0 and -620 becomes
    // -500. With only 200 of content the lowest is 100, and taking the maximum last makes every
    // position 100.
    return std::max(std::min(position, highest), lowest);
}

bool ScrollArea::relocateContainer() {
    const float position = Along(GetContainerPos());
    const float rest = Confine(position);
    if (rest != position) setContentOffset(OnAxis(rest), true);
    return rest != position;
}

CZunCell* ScrollArea::CellUnder(const Touch& touch) const {
    const Point point = container_->worldToLocal(touch.location);
    for (Node* child : container_->children()) {
        if (!child->unscaledBounds().contains(point) || !IsTouchOnCell(*child, touch)) continue;
        if (!child->isVisible()) ZunPrint(CZnLogLvl::Warn, "---> !mpCell->isVisible()\n");
        // The first child hit ends the search, and gives null when it is not a cell.
        return dynamic_cast<CZunCell*>(child);
    }
    return nullptr;
}

bool ScrollArea::IsTracked(const Touch& touch) const {
    return std::ranges::count(fingers_, touch.id) > 0;
}

void ScrollArea::CancelTouchedCell(const Touch& touch) {
    if (CZunCell* cell = std::exchange(touched_cell_, nullptr)) {
        cell->setZ(kCellZ);
        cell->touchCancelled(touch);
    }
}

bool ScrollArea::touchBegan(const Touch& touch) {
    CancelTouchedCell(touch);
    if (!isVisible()) return false;
    // A finger that comes down again never reported its end: its screen was locked or closing by then.
    if (IsTracked(touch)) ForgetTouches();
    // Keeps the id from being listed twice, and drops it if the finger now lands outside.
    std::erase(inside_fingers_, touch.id);

    last_location_ = touch.location;
    if (!IsTouchOn(this, touch)) return on_outside_touch_(this);
    inside_fingers_.push_back(touch.id);
    // A finger too many, or one that lands during a drag, is claimed but neither scrolls nor
    // presses a cell.
    if (fingers_.size() >= kMaxFingers || moved_) return true;

    fingers_.push_back(touch.id);
    if (fingers_.size() == 1) speed_ = 0;
    touched_cell_ = CellUnder(touch);
    touched_finger_ = touch.id;
    if (CZunCell* cell = touched_cell_) {
        cell->setZ(kTouchedCellZ);
        cell->touchBegan(touch);
    }
    return true;
}

void ScrollArea::touchMoved(const Touch& touch) {
    if (!IsTouchInside(touch)) return;
    if (touched_cell_ && touch.id == touched_finger_) touched_cell_->touchMoved(touch);
    const float step = Along(touch.location - last_location_);
    // Small moves leave last_location_ alone and so add up: with a smallest step of 5, three moves
    // of 2 become one step of 6. While two or more fingers are tracked, nothing scrolls.
    if (fingers_.size() != 1 || !IsTracked(touch) || std::abs(step) < feel_.smallestStep) return;
    last_location_ = touch.location;
    Drag(step);
}

void ScrollArea::Drag(float step) {
    moved_ = true;
    speed_ = step;
    OnDragged(step);
    const float position = Along(GetContainerPos());
    const auto [lowest, highest] = GetLimits();
    const bool beyond = position < lowest || position > highest;
    // At 10 beyond an end, a step of 20 with a share of 0.25 moves the container by 5. speed_
    // keeps the full 20.
    setContentOffset(OnAxis(position + (beyond ? step * feel_.shareBeyondEnds : step)));
}

void ScrollArea::EndTouch(const Touch& touch, bool cancelled) {
    if (!IsTouchInside(touch)) return;
    std::erase(inside_fingers_, touch.id);
    // Copied before the reset below, because the cell must still learn whether this was a drag or
    // a tap.
    const bool moved = moved_;
    std::erase(fingers_, touch.id);
    if (fingers_.empty() || !KeepsMovedWhileFingersRemain()) moved_ = false;
    // A finger that caught the coasting list may lift without moving; letting go then still brings
    // content stopped beyond an end back. The exchange stands first so that caught_ is cleared in
    // either case.
    if (std::exchange(caught_, false) || moved) OnLetGo();

    // Last, because the cell's handler may well rebuild or scroll this list.
    if (touch.id != touched_finger_) return;
    if (CZunCell* cell = std::exchange(touched_cell_, nullptr)) {
        cell->setZ(kCellZ);
        cancelled || moved ? cell->touchCancelled(touch) : cell->touchEnded(touch);
    }
}

void ScrollArea::deaccelerateScrolling() {
    if (!fingers_.empty()) {
        unschedule(&ScrollArea::deaccelerateScrolling);
        return OnCaught();
    }
    const float position = Along(GetContainerPos()) + speed_;
    speed_ *= kDampingPerFrame;
    setContentOffset(OnAxis(position));

    const auto [lowest, highest] = GetLimits();
    const float overshoot = kOvershoot * Along(size());
    // With a window of 300 and limits of -500 and 0, coasting may go on between -560 and 60.
    if (std::abs(speed_) > kSlowestCoasting && position > lowest - overshoot && position < highest + overshoot) return;
    unschedule(&ScrollArea::deaccelerateScrolling);
    OnCoastingOver();
}

/*
 * Routes touches from a layer to its children and runs the transitions that bring it in and take
 * it out. EnterWith and ExitWith share one action tag, so a new transition replaces the running
 * one. Transitions and SetBlocked work on blocked_, the timer of AutoLock on locked_, and either
 * flag refuses new touches. Adding and removing children keeps touchable_ in step, from which
 * touchBegan picks the child that gets the rest of the touch.
 */
#include "GavoCtrl/GavoLayer.h"

#include <algorithm>
#include <utility>

#include "GavoCtrl/helpers/HitTest.h"
#include "GavoUtil/Log.h"

namespace {

constexpr float kPopSeconds = 0.1f;
constexpr int kTransitionAction = -7000;

// Equal scales give an empty wait, so PopIn(1) still runs through its sequence and unblocks the
// layer at the end.
Action Pop(float from, float to) {
    return from == to ? act::delay(0) : act::scaleTo(kPopSeconds, to);
}

}  // namespace

CZunLayer::CZunLayer() {
    setAnchor(anchor::kLowerLeft);
}

CZunLayer* CZunLayer::create(Size size) {
    auto* layer = engine::create<CZunLayer>();
    layer->setSize(size);
    return layer;
}

void CZunLayer::NtfEnterScene() {
    blocked_ = true;
    closing_ = false;
}

void CZunLayer::NtfExitScene() {
    blocked_ = closing_ = true;
    touched_ = nullptr;
}

void CZunLayer::NtfRefAfter(float seconds) {
    scheduleOnce(&CZunLayer::RefUpdate, seconds);
}

void CZunLayer::ClearRefAfterfunc() {
    unschedule(&CZunLayer::RefUpdate);
}

void CZunLayer::PopIn(float fromScale) {
    setAnchor(anchor::kCenter);
    setScale(fromScale);
    EnterWith(Pop(fromScale, 1));
}

void CZunLayer::PopOut(float toScale, Callback<void()> done) {
    setAnchor(anchor::kCenter);
    ExitWith(Pop(1, toScale), std::move(done));
}

void CZunLayer::SlideIn(Point to, float seconds) {
    EnterWith(act::moveTo(seconds, to));
}

void CZunLayer::SlideOut(Point to, float seconds, Callback<void()> done) {
    ExitWith(act::moveTo(seconds, to), std::move(done));
}

void CZunLayer::EnterWith(Action entrance) {
    // Named with its class so that a screen's override, which may itself start this entrance, is
    // not entered again.
    CZunLayer::NtfEnterScene();
    stopAction(kTransitionAction);
    runAction(act::sequence({std::move(entrance), act::call([this] { blocked_ = false; })}), kTransitionAction);
}

void CZunLayer::ExitWith(Action exit, Callback<void()> done) {
    CZunLayer::NtfExitScene();
    // Ends an entrance still under way, whose last step would otherwise unblock a layer that is
    // leaving.
    stopAction(kTransitionAction);
    const auto finish = [this, done = std::move(done)] {
        const auto afterwards = done;  // removal ends this very action
        removeFromParent();
        afterwards();
    };
    runAction(act::sequence({std::move(exit), act::call(finish)}), kTransitionAction);
}

void CZunLayer::AutoLock(float seconds) {
    locked_ = true;
    scheduleOnce(&CZunLayer::updateLock, seconds);
}

void CZunLayer::UnlockAuto() {
    // A timer left running could cut a later lock short.
    unschedule(&CZunLayer::updateLock);
    updateLock();
}

bool CZunLayer::touchBegan(const Touch& touch) {
    touched_ = nullptr;
    if (blocked_ || locked_ || !IsTouchOn(this, touch)) return false;

    // A copy, because a child may add or remove siblings, or itself, while it is asked.
    auto candidates = touchable_;
    // Lower priorities come first and equal ones keep their order of arrival: A, B and C with 0,
    // -1 and 0 are asked as B, A, C.
    std::ranges::stable_sort(candidates, {}, &engine::TouchListener::getTouchPriority);
    for (engine::TouchListener* candidate : candidates) {
        if (!candidate->touchBegan(touch)) continue;
        // A child that left the layer while it was asked gets nothing more, and no sibling is
        // asked in its place.
        if (std::ranges::find(touchable_, candidate) != touchable_.end()) touched_ = candidate;
        break;
    }
    return true;
}

void CZunLayer::touchMoved(const Touch& touch) {
    if (touched_) touched_->touchMoved(touch);
}

void CZunLayer::touchEnded(const Touch& touch) {
    if (touched_) touched_->touchEnded(touch);
    touched_ = nullptr;
}

void CZunLayer::touchCancelled(const Touch& touch) {
    if (touched_) touched_->touchCancelled(touch);
    touched_ = nullptr;
}

bool CZunLayer::OnTouchMoved(const Touch& touch) {
    touchMoved(touch);
    return true;
}

bool CZunLayer::OnTouchEnded(const Touch& touch) {
    touchEnded(touch);
    return true;
}

bool CZunLayer::OnTouchCancelled(const Touch& touch) {
    touchCancelled(touch);
    return true;
}

bool CZunLayer::isTouchInside(const Touch& touch) const {
    return bounds().contains(worldToParent(touch.location));
}

void CZunLayer::addChild(Node* child, int z, engine::Tag tag) {
    if (!child) {
        ZunPrint(CZnLogLvl::Error, "Argument must be non-nil (%s:%d)", __FILE__, __LINE__);
        return;
    }
    Layer::addChild(child, z, tag);
    if (auto* listener = dynamic_cast<engine::TouchListener*>(child)) {
        // A child added again moves to the end instead of being listed twice.
        std::erase(touchable_, listener);
        touchable_.push_back(listener);
    }
}

void CZunLayer::removeChild(Node* child, bool cleanup) {
    // Null for a child that takes no touches; the list holds no nulls, so the next two lines then
    // change nothing. They come before the base call, which may destroy the child.
    auto* listener = dynamic_cast<engine::TouchListener*>(child);
    std::erase(touchable_, listener);
    if (touched_ == listener) touched_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void CZunLayer::removeAllChildrenWithCleanup(bool cleanup) {
    touchable_.clear();
    touched_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void CZunLayer::GetRealScale(float& x, float& y) const {
    x = y = 1;
    // Starts with the layer itself: a scale of 0.5 inside a parent of 0.8 gives 0.4.
    for (const Node* node = this; node; node = node->parent()) {
        x *= node->scaleX();
        y *= node->scaleY();
    }
}

/*
 * Keeps the stacked screens in order and leads one touch gesture at a time to one of them. stack_
 * runs from the top down, and new layers go in at TopPlace, below a pinned front layer. touchBegan
 * records the finger in gesture_ and the layer that accepted it in target_; later events with the
 * same id go to that layer until EndGesture clears both. Loops that call into layers run over the
 * copy from Stack, because those calls may change stack_.
 */
#include "stage/RootLayer.h"

#include <algorithm>
#include <utility>

#include "GavoCtrl/input/Editor.h"
#include "GavoUtil/BuildSwitches.h"
#include "stage/DebugConsole.h"
#include "stage/Stage.h"

namespace {

constexpr int kTouchPriority = 9999;
constexpr float kDebounceSeconds = 0.1f;

constexpr int kPoppedZ = 100;
constexpr int kTopZ = 1000;
constexpr int kAboveStackZ = 2000;
constexpr int kPinnedZ = 3000;
constexpr int kConsoleZ = 100000;

}  // namespace

bool CZunLyrRoot::init() {
    setAnchor(anchor::kLowerLeft);
    if (IsOnLogLayer()) console_ = AddTo(this, engine::create<DebugConsole>()).Z(kConsoleZ);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setKeysEnabled(true);
    return true;
}

void CZunLyrRoot::pushLayer(CZunLayer* layer, bool popTop) {
    if (popTop) popLayer();
    layer->removeFromParent(false);
    stack_.insert(stack_.begin() + TopPlace(), layer);
    layer->NtfEnterScene();
    Renumber();
    addChild(layer);
}

void CZunLyrRoot::tryPushLayer(CZunLayer* layer) {
    if (IsStacked(layer)) return;
    stack_.insert(stack_.begin() + TopPlace(), layer);
    // The stack is numbered from 1000 down, so 2000 lies above all of it; a pinned front layer is
    // then lifted to 3000 to stay above this one.
    layer->setZ(kAboveStackZ);
    if (IsPinned(frontLyr())) frontLyr()->setZ(kPinnedZ);
}

void CZunLyrRoot::PutLayerOnTop(CZunLayer* layer) {
    const auto place = std::find(stack_.begin(), stack_.end(), layer);
    if (place == stack_.end()) return;
    const auto top = stack_.begin() + (IsPinned(layer) ? 0 : static_cast<std::ptrdiff_t>(TopPlace()));
    // Moves this layer up and keeps the order of the others: with P pinned, P A B C becomes P C A
    // B when C is raised. A layer already in its place is not moved.
    if (place > top) std::rotate(top, place, place + 1);
    Renumber();
}

void CZunLyrRoot::popLayer() {
    // When the pinned layer is the only one stacked, both the size and TopPlace are 1, and nothing
    // is popped.
    if (stack_.size() <= TopPlace()) return;
    // tryPopThis drops the stack's reference, so this one keeps the layer alive until its exit has
    // been called.
    const Ref<CZunLayer> top = stack_[TopPlace()].get();
    tryPopThis(top);
    top->NtfExitScene();
}

void CZunLyrRoot::popThis(CZunLayer* layer) {
    if (!IsStacked(layer)) return;
    tryPopThis(layer);
    // Puts the leaving layer behind those still stacked while its exit runs.
    layer->setZ(kPoppedZ);
    layer->NtfExitScene();
}

void CZunLyrRoot::tryPopThis(const Node* layer) {
    // The pin ends with the popping, so the same layer pushed again later is an ordinary one.
    if (pinned_.get() == layer) pinned_ = nullptr;
    std::erase(stack_, layer);
    ForgetTarget(layer);
}

void CZunLyrRoot::popIfNot(const CZunLayer* kept) {
    for (CZunLayer* layer : Stack()) {
        if (layer == kept) break;
        if (!IsPinned(layer)) popThis(layer);
    }
    // The kept layer loses the running gesture as well, and hears neither its moves nor its end.
    ForgetTarget(kept);
}

void CZunLyrRoot::popAllIfNot(const CZunLayer* kept) {
    for (CZunLayer* layer : Stack()) {
        if (layer != kept && !IsPinned(layer)) popThis(layer);
    }
    ForgetTarget(kept);
}

void CZunLyrRoot::popAllLyr() {
    target_ = nullptr;
    // The stack is already empty when the layers are removed, so removeChild has nothing to erase
    // from it; the exchanged vector holds the references until the loop is over.
    for (CZunLayer* layer : std::exchange(stack_, {})) layer->removeFromParent();
}

void CZunLyrRoot::PinOnTop(CZunLayer* layer) {
    pinned_ = layer;
    // A layer that is not stacked yet stays in pinned_ without effect; IsPinned becomes true once
    // it is stacked.
    if (!IsPinned(layer)) return;
    PutLayerOnTop(layer);
}

bool CZunLyrRoot::IsStacked(const Node* layer) const {
    return std::find(stack_.begin(), stack_.end(), layer) != stack_.end();
}

void CZunLyrRoot::Renumber() {
    int z = kTopZ;
    for (CZunLayer* layer : stack_) layer->setZ(z--);
    // Above the table manager too, which is stacked over everything else.
    if (IsPinned(frontLyr())) frontLyr()->setZ(kPinnedZ);
}

void CZunLyrRoot::ForgetTarget(const Node* layer) {
    if (target_.get() == layer) target_ = nullptr;
}

void CZunLyrRoot::Broadcast(void (CZunLayer::*refresh)()) {
    if (stack_.empty()) return;
    // A refresh may rebuild what the finger holds. Cancelling, unlike merely forgetting, leaves no button pressed.
    if (Layer* target = std::exchange(target_, nullptr); target && gesture_) target->touchCancelled(*gesture_);
    for (CZunLayer* layer : Stack()) (layer->*refresh)();
}

void CZunLyrRoot::removeChild(Node* child, bool cleanup) {
    // Keeps stack_, the pin and the target from referring to a layer that is no longer a child.
    tryPopThis(child);
    Layer::removeChild(child, cleanup);
}

void CZunLyrRoot::removeAllChildrenWithCleanup(bool cleanup) {
    stack_.clear();
    target_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

bool CZunLyrRoot::touchBegan(const Touch& touch) {
    // A touch swallowed here is not recorded in gesture_, so its moves and its end fail the id
    // check and reach no layer.
    if (locked_ || debouncing_) return true;
    if (gesture_) return false;

    DisactiveCurInput();
    gesture_ = touch;
    debouncing_ = true;
    // The 0.1 seconds count from the start of the touch, so a second tap within that time is
    // swallowed even if the first finger is already up.
    scheduleOnce(&CZunLyrRoot::EndDebounce, kDebounceSeconds);
    target_ = OfferTouch(touch);
    return true;
}

Layer* CZunLyrRoot::OfferTouch(const Touch& touch) {
    if (console_ && console_->touchBegan(touch)) return console_;
    for (CZunLayer* layer : Stack()) {
        if (layer->touchBegan(touch)) return layer;
    }
    return nullptr;
}

void CZunLyrRoot::touchMoved(const Touch& touch) {
    if (!gesture_ || gesture_->id != touch.id) return;
    gesture_ = touch;
    if (!locked_ && target_) target_->touchMoved(touch);
}

Layer* CZunLyrRoot::EndGesture(const Touch& touch) {
    if (!gesture_ || gesture_->id != touch.id) return nullptr;
    // The gesture is cleared even while the root is locked; otherwise a finger lifted then would
    // keep gesture_ set, and every touch after unlocking would be refused.
    gesture_.reset();
    Layer* target = std::exchange(target_, nullptr);
    return locked_ ? nullptr : target;
}

void CZunLyrRoot::touchEnded(const Touch& touch) {
    Layer* target = EndGesture(touch);
    if (!target) return;
    EndInputLongTouch();
    target->touchEnded(touch);
}

void CZunLyrRoot::touchCancelled(const Touch& touch) {
    if (Layer* target = EndGesture(touch)) target->touchCancelled(touch);
}

bool CZunLyrRoot::keyPressed(engine::input::Key key) {
    // Back does nothing while the splash screen is a child; every key counts as handled in any
    // case.
    if (key == engine::input::Key::Back && !child(StageTag::Splash)) g_stage->TryExitApp();
    return true;
}

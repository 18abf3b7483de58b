#pragma once

#include <optional>
#include <vector>

#include "GavoCtrl/GavoLayer.h"

class DebugConsole;

/// Holds the stack of screens, and is where every touch enters the game: one gesture at a time, offered to the
/// screens from the top down.
class CZunLyrRoot final : public Layer {
public:
    bool init() override;

    // The stack. A popped layer runs its exit and removes itself afterwards.

    void pushLayer(CZunLayer* layer, bool popTop);
    /// Stacks, above all else and without an entrance, a layer that is already a child.
    void tryPushLayer(CZunLayer* layer);
    void PutLayerOnTop(CZunLayer* layer);
    void popLayer();
    void popThis(CZunLayer* layer);
    /// Takes the layer off the stack, and neither closes nor removes it.
    void tryPopThis(const Node* layer);
    /// Pops the layers above this one; all of them when it is not stacked.
    void popIfNot(const CZunLayer* kept);
    void popAllIfNot(const CZunLayer* kept);
    /// Removes every stacked layer at once, without exits.
    void popAllLyr();

    /// Keeps the layer the top of the stack while it is stacked: layers pushed or raised later go under it, and
    /// closing the top or all others leaves it. Only popThis closes it. Null, or another layer, ends the pin.
    void PinOnTop(CZunLayer* layer);
    bool IsPinned(const Node* layer) const { return layer && pinned_.get() == layer && IsStacked(layer); }

    CZunLayer* frontLyr() const { return stack_.empty() ? nullptr : stack_.front().get(); }
    /// A copy, the top first.
    std::vector<CZunLayer*> Stack() const { return {stack_.begin(), stack_.end()}; }
    bool IsStacked(const Node* layer) const;

    void RefDynamicValue() { Broadcast(&CZunLayer::RefDynamicValue); }
    void RefAntiReturn() { Broadcast(&CZunLayer::RefAntiReturn); }

    /// A locked root swallows every touch. It starts locked.
    void SetLocked(bool locked) { locked_ = locked; }
    bool IsLocked() const { return locked_; }

    /// Null unless the build switch is on.
    DebugConsole* Console() const { return console_; }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool keyPressed(engine::input::Key key) override;

private:
    void Renumber();
    /// Where a layer that comes to the top goes: under a pinned layer.
    size_t TopPlace() const { return IsPinned(frontLyr()) ? 1 : 0; }
    void ForgetTarget(const Node* layer);
    void Broadcast(void (CZunLayer::*refresh)());
    Layer* OfferTouch(const Touch& touch);
    /// Ends the gesture, and gives who is to hear of that.
    Layer* EndGesture(const Touch& touch);
    void EndDebounce() { debouncing_ = false; }

    std::vector<Ref<CZunLayer>> stack_;  // the top first
    Weak<DebugConsole> console_;
    Weak<CZunLayer> pinned_;
    bool locked_ = true;
    bool debouncing_ = false;
    std::optional<Touch> gesture_;  // the finger that was let through, where it was last seen
    Weak<Layer> target_;
};

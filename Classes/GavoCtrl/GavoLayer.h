#pragma once

#include <vector>

#include "GavoCtrl/Engine.h"
#include "GavoCtrl/Placed.h"

constexpr Size GetStageSize() {
    return kDesignSize;
}

/// The base of every screen and panel and of most widgets. Its parent offers it touches, which it hands on to its
/// children by their touch priority and then by their arrival.
///
/// It starts at the design size, anchored at its lower-left corner, and blocked: it refuses every touch until an
/// entrance such as PopIn has ended or SetBlocked(false) is called.
class CZunLayer : public Layer {
public:
    static constexpr float kCommonPopScale = 0.3f;
    /// A pop "scale" for layers that come and go in the next frame, without an animation.
    static constexpr float kNoPop = 1;
    static constexpr float kClickLockSeconds = 0.1f;

    CZunLayer();
    static CZunLayer* create(Size size = kDesignSize);

    // What the stage tells its screens.

    /// Called when the layer is pushed; a screen runs its entrance here.
    virtual void NtfEnterScene();
    /// Called when the layer is popped; a screen runs its exit here and then removes itself.
    virtual void NtfExitScene();
    /// The screen above has closed.
    virtual void NtfExecute() {}
    /// The player's coins have changed.
    virtual void RefDynamicValue() {}
    /// The player's fantasy beans have changed.
    virtual void RefAntiReturn() {}

    // Polling for server data.

    /// Calls RefMine once after the delay, in place of any pending call.
    void NtfRefAfter(float seconds);
    void ClearRefAfterfunc();
    virtual void RefMine() {}

    // Entrances block the layer until they end. Exits block it, remove it at their end, and then call `done`.

    void PopIn(float fromScale = kCommonPopScale);
    void PopOut(float toScale = kCommonPopScale, Callback<void()> done = {});
    void SlideIn(Point to, float seconds);
    void SlideOut(Point to, float seconds, Callback<void()> done = {});
    void EnterWith(Action entrance);
    void ExitWith(Action exit, Callback<void()> done = {});
    /// Whether the layer has begun its exit. A closing screen is not raised again; a new one is made.
    bool IsClosing() const { return closing_; }

    // Touches.

    bool IsBlocked() const { return blocked_; }
    void SetBlocked(bool blocked) { blocked_ = blocked; }
    bool IsLocked() const { return locked_; }
    /// Refuses touches for a while.
    void AutoLock(float seconds = kClickLockSeconds);
    void UnlockAuto();

    /// Takes every touch on the layer's rectangle, whether or not a child wants it.
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    // The same, for a parent that routes touches itself.
    virtual bool OnTouchBegan(const Touch& touch) { return touchBegan(touch); }
    virtual bool OnTouchMoved(const Touch& touch);
    virtual bool OnTouchEnded(const Touch& touch);
    virtual bool OnTouchCancelled(const Touch& touch);

    /// Whether a child holds the current touch.
    virtual bool IsTouched() const { return touched_ != nullptr; }
    virtual bool isTouchInside(const Touch& touch) const;

    // Children.

    template <class T>
    Placed<T> Add(T* node) {
        return AddTo(this, node);
    }
    /// Adds a node under a tag, in place of the child that had the tag.
    template <class T>
    Placed<T> Replace(engine::Tag tag, T* node) {
        return ReplaceIn(this, tag, node);
    }
    /// As child<T>(tag), and also stores the answer.
    template <class T>
    T* GetChild(T*& found, engine::Tag tag) const {
        return found = child<T>(tag);
    }

    using Layer::addChild;
    void addChild(Node* child, int z, engine::Tag tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool hasVisibleParents() const { return !parent() || parent()->isShown(); }
    /// The product of the scales of the layer and all its ancestors.
    void GetRealScale(float& x, float& y) const;

protected:
    void SetClosing() { closing_ = true; }

private:
    void updateLock() { locked_ = false; }
    void RefUpdate() { RefMine(); }

    bool blocked_ = true;
    bool locked_ = false;
    bool closing_ = false;
    engine::TouchListener* touched_ = nullptr;
    std::vector<engine::TouchListener*> touchable_;  // in order of arrival
};

#pragma once

#include <string_view>

#include "GavoCtrl/GavoLayer.h"

/// A row, card or page of a list or gallery, which hands it its touches and turns a drag into a cancellation.
class CZunCell : public Node {
public:
    using Handler = Callback<void(CZunCell*)>;
    /// A child under kInnerButton swells when it is pressed; see IsInnerButtonPressed.
    enum Child { kNormal = -1000, kSelected, kDisabled, kInnerButton = -100 };

    static CZunCell* create(Size size = {});
    /// As large as the normal background. An empty name leaves that background out.
    static CZunCell* create(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {});
    void SetCellBkg(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {});

    template <class T>
    Placed<T> Add(T* node) {
        return AddTo(this, node);
    }

    /// Called at the end of every touch that reaches the cell, wherever it ends.
    void SetTouchHandler(Handler handler) { handler_ = std::move(handler); }
    void AttachHandler(Handler handler) { SetTouchHandler(std::move(handler)); }
    /// Calls the handler as a tap does.
    void SimClickEnd() { handler_(this); }
    /// Tells the handler whether the tap was on the inner button.
    bool IsInnerButtonPressed() const { return inner_button_pressed_; }

    /// The background swells while the cell is pressed.
    void EnableSelAnima(bool on) { press_animation_ = on; }
    /// A touch on a child layer, such as a button, goes to that child and not to the cell.
    void SetForwardsTouches(bool forwards) { forwards_touches_ = forwards; }

    void SetEnable(bool enabled);
    bool IsEnable() const { return enabled_; }
    bool IsSelected() const { return selected_; }
    void NtfSelected() { SetMark(selected_, true); }
    void NtfUnselected() { SetMark(selected_, false); }
    void NtfClicked() { SetMark(clicked_, true); }
    void NtfUnClick() { SetMark(clicked_, false); }
    /// Shows the background of the state, or the normal one when there is none.
    void RefBkgImg();

    /// Fades the cell with its children, and then calls `done`.
    void RunFadeOut(float seconds, Handler done);
    static void RunScaleAction(Node* node, float seconds, float scale);
    void SetPosition(Point position) { setPosition(position); }

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);

private:
    void SetMark(bool& mark, bool on);
    Node* BackgroundOrNormal(Child state) const;
    void TouchOver();
    void RunOutfunc() { faded_out_(this); }

    Handler handler_;
    Handler faded_out_;
    Weak<CZunLayer> forwarded_;
    bool enabled_ = true;
    bool clicked_ = false;
    bool selected_ = false;
    bool press_animation_ = false;
    bool forwards_touches_ = false;
    bool inner_button_pressed_ = false;
};

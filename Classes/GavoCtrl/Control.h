#pragma once

#include "GavoCtrl/GavoLayer.h"

/// The base of the slider and the switch: a layer with colour, opacity and the states of a control.
class CZunRGBA : public CZunLayer {
public:
    enum class State { Normal = 1, Disabled = 4 };

    bool hasColor() const override { return true; }

    virtual void setEnabled(bool enabled) {
        enabled_ = enabled;
        state_ = enabled ? State::Normal : State::Disabled;
        needsLayout();
    }
    virtual void setSelected(bool selected) {
        selected_ = selected;
        needsLayout();
    }
    virtual void setHighlighted(bool highlighted) {
        highlighted_ = highlighted;
        needsLayout();
    }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }
    State getState() const { return state_; }

    /// Called after every change of state, for the control to redraw itself.
    virtual void needsLayout() {}

private:
    State state_ = State::Normal;
    bool enabled_ = false;
    bool selected_ = false;
    bool highlighted_ = false;
};

#pragma once

#include "GavoCtrl/Engine.h"

/// The chosen one of a set of buttons or cells.
template <class Widget>
class Choice {
public:
    /// Selects the widget in place of the one before. False when it was the chosen one already.
    bool Choose(Widget* widget) {
        const bool changed = widget != chosen_.get();
        if (chosen_) chosen_->NtfUnselected();
        chosen_ = widget;
        widget->NtfSelected();
        return changed;
    }

    /// Null before the first choice, and once that widget has gone.
    Widget* Chosen() const { return chosen_; }

private:
    Weak<Widget> chosen_;
};

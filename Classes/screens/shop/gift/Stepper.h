#pragma once

#include "GavoCtrl/GavoLayer.h"

class CZunText;

/// A number between "-" and "+". A tap on the number opens the keypad below it.
class Stepper final : public CZunLayer {
public:
    /// The owner decides what becomes of the number, and then calls Show.
    struct Handlers {
        Callback<void()> less;
        Callback<void()> more;
        Callback<void(int)> typed;
    };

    Stepper(Point keypadCorner, const Handlers& handlers);

    void Show(int number);

private:
    void ShowCounter();

    Point keypad_corner_;
    Callback<void(int)> typed_;
    CZunText* number_ = nullptr;
};

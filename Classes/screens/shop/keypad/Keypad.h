#pragma once

#include <cstdint>

#include "stage/PopupLayer.h"

/// The numeric keypad of every quantity field. It shows no number itself: whoever opened it does.
class CZunLyrCounter final : public PopupLayer {
public:
    using Listener = Callback<void(int)>;

    /// Larger numbers are passed to nobody.
    static constexpr int kLargestNumber = 1'499'999'999;

    CZunLyrCounter() : PopupLayer(kNoPop) {}

    /// Opens the keypad below a field, by its lower-left corner. The listener hears the number after every key.
    static CZunLyrCounter* create(Point corner, Listener listener);
    /// Makes the open keypad, if there is one, go on from a number that its listener had to correct.
    static void WriteBack(int number);

    /// Points down, for a keypad that stands above its field.
    void Adjustment();
    /// Lets the listener hear the number once more when "ok" is pressed.
    void RepeatOnOk() { repeats_on_ok_ = true; }

private:
    bool init() override;
    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

    Placed<CZunButton> AddKey(int column, int row);
    void OnClickOne(int digit);
    void OnClickDelete();
    void OnClickOk();
    void UpDateNum(int64_t number);

    Listener listener_;
    Sprite* shade_ = nullptr;
    Sprite* pointer_ = nullptr;
    int64_t number_ = 1;
    bool repeats_on_ok_ = false;
};

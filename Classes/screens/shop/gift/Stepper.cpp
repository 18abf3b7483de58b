/*
 * Draws a number with its two buttons and passes every change to the owner's handlers; the picture
 * changes only when the owner answers with Show.
 */
#include "screens/shop/gift/Stepper.h"

#include "screens/Screen.h"
#include "screens/shop/keypad/Keypad.h"

Stepper::Stepper(Point keypadCorner, const Handlers& handlers) : keypad_corner_(keypadCorner), typed_(handlers.typed) {
    setSize({378, 56});
    Add(Button("BtnImg/btn_addnum01.png")).At(0, 0).Grows().OnClick(handlers.less);
    Add(Button("BtnImg/btn_addnum.png")).At(318, 0).Grows().OnClick(handlers.more);
    Add(Button("SmallImg/bkg_playgift_text01.png")).At(61, 5).OnClick({this, &Stepper::ShowCounter});
    number_ = Add(BoxedText("1", 32, {255, 48}, HAlign::Center)).At(185, 30);
    SetBlocked(false);
}

void Stepper::ShowCounter() {
    // A new keypad counts from 1, and RepeatOnOk makes "ok" report that number even if no digit
    // was pressed.
    CZunLyrCounter::create(keypad_corner_, typed_)->RepeatOnOk();
}

void Stepper::Show(int number) {
    number_->SetTextValueW(std::to_string(number));
}

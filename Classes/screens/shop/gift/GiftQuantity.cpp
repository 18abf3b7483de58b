/*
 * Lets the player settle one number with a stepper or its keypad; less, more and typed input all
 * go through UpDateGiftNum, and the result reaches the opener's callback only on the confirm
 * button.
 */
#include "screens/shop/gift/GiftQuantity.h"

#include <algorithm>

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"
#include "screens/shop/gift/Stepper.h"
#include "screens/shop/keypad/Keypad.h"

bool CZunLyrGiftNumber::init() {
    AddDimmer();
    const Sprite* panel = Add(Picture("SmallImg/bkgShurukuang.png")).Centered();
    Add(Picture("SmallImg/img_playchat_line05.png")).Centered({0, -25}).Stretch({panel->width(), 2});
    Add(PlainText("请输入您要赠送的数量", 20, color::kSkyBlue)).At(560, 418);

    const Stepper::Handlers handlers{.less = [this] { UpDateGiftNum(number_ - 1); },
                                     .more = [this] { UpDateGiftNum(number_ + 1); },
                                     .typed = {this, &CZunLyrGiftNumber::UpDateGiftNum}};
    stepper_ = Add(engine::create<Stepper>(Point(375, 75), handlers)).At(375, 345);

    AddBlueButton(this, "取   消").At(333, 205).OnClick({this, &CZunLyrGiftNumber::Close});
    AddOrangeButton(this, "确   定").At(635, 205).OnClick({this, &CZunLyrGiftNumber::OnClickOk});
    return true;
}

void CZunLyrGiftNumber::UpDateGiftNum(int number) {
    // Keeps 0 to 9999. Typing 12345 gives 9999, and the keypad is set to 9999 too, so its delete
    // key then leads to 999 and not 1234.
    number_ = std::clamp(number, 0, kLargestQuantity);
    if (number_ != number) CZunLyrCounter::WriteBack(number_);
    stepper_->Show(number_);
}

void CZunLyrGiftNumber::OnClickOk() {
    confirmed_(number_);
    Close();
}

/*
 * Builds a number digit by digit and passes it to one listener. The digit and delete keys compute
 * a new value and hand it to UpDateNum, which stores it and reports it if it is within the limit.
 * The listener may answer through WriteBack, which changes the stored number without calling the
 * listener again.
 */
#include "screens/shop/keypad/Keypad.h"

#include <string>
#include <utility>

#include "screens/Screen.h"

namespace {

constexpr float kKeyFontSize = 32;
constexpr int kSideColumn = 3;

}  // namespace

CZunLyrCounter* CZunLyrCounter::create(Point corner, Listener listener) {
    auto* keypad = OpenScreen<CZunLyrCounter>(StageTag::Keypad);
    keypad->setPosition(corner);
    keypad->listener_ = std::move(listener);
    return keypad;
}

void CZunLyrCounter::WriteBack(int number) {
    if (auto* keypad = FindScreen<CZunLyrCounter>(StageTag::Keypad)) keypad->number_ = number;
}

bool CZunLyrCounter::init() {
    setSize({405, 265});
    shade_ = Add(Picture("SmallImg/bkg_playgift05.png")).CornerAt(-275, -82);
    Add(Picture("SmallImg/bkg_addplaygift01.png")).CornerAt(0, 0).Z(1);
    pointer_ = Add(Picture("SmallImg/bkg_addplaygift02.png")).CornerAt(160, 240).Z(2);

    // 1 to 9 fill three rows from the top: 5 gets column 1, row 1, which is x 110, y 95. 0 stands
    // in the side column between delete and "ok".
    for (int digit = 0; digit <= 9; ++digit) {
        (digit == 0 ? AddKey(kSideColumn, 1) : AddKey((digit - 1) % 3, (digit - 1) / 3))
            .PlainCaption(std::to_string(digit), kKeyFontSize)
            .OnClick([this, digit] { OnClickOne(digit); });
    }
    AddKey(kSideColumn, 0).OnClick({this, &CZunLyrCounter::OnClickDelete})->AddImgLabel("BtnImg/btn_playcount03.png");
    AddKey(kSideColumn, 2).PlainCaption("ok", kKeyFontSize, color::kGold).OnClick({this, &CZunLyrCounter::OnClickOk});
    return true;
}

Placed<CZunButton> CZunLyrCounter::AddKey(int column, int row) {
    return Add(Button("BtnImg/btn_playcount01.png", "BtnImg/btn_playcount02.png"))
        .At(20 + 90 * column, 165 - 70 * row)
        .Z(10);
}

void CZunLyrCounter::Adjustment() {
    shade_->setVisible(false);
    Describe(pointer_).FlipY().At(160, -25);
}

void CZunLyrCounter::OnClickOne(int digit) {
    // One digit may pass the limit: 150000000 and 0 make 1500000000, which is kept but not
    // reported. Further digits are then ignored until delete brings the number back. The product
    // needs 64 bits.
    if (number_ <= kLargestNumber) UpDateNum(number_ * 10 + digit);
}

void CZunLyrCounter::OnClickDelete() {
    UpDateNum(number_ / 10);
}

void CZunLyrCounter::OnClickOk() {
    if (repeats_on_ok_) UpDateNum(number_);
    Close();
}

void CZunLyrCounter::UpDateNum(int64_t number) {
    // Stored before the listener runs, because the listener may call WriteBack and its correction
    // must be the last write.
    number_ = number;
    if (number <= kLargestNumber) listener_(static_cast<int>(number));
}

/*
 * Writes numbers and times as rows of pictures, one for each character. The value functions turn
 * their input into text and pass it through Digits to LayOutDigits, which does the placing.
 */
#include "GavoCtrl/helpers/Digits.h"

#include <algorithm>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"

namespace {

constexpr float kDigitGap = 2;

void LayOutDigits(Node* node, DigitStyle style, std::string_view text, bool resize, float gap) {
    if (!node) return;
    // The node is emptied first, so it should hold nothing but digits.
    node->removeAllChildren();
    Size used;
    for (const char character : text) {
        // Style 4 and the character x give ImgNum/N004_x.png, so the text may hold only characters
        // that have a picture in that style.
        Sprite* digit = Picture(Format("ImgNum/N%03d_%c.png", static_cast<int>(style), character));
        AddTo(node, digit).CornerAt(used.width, 0).Z(200);
        // The gap also follows the last digit: two digits 10 wide with a gap of 2 stand at 0 and
        // 12 and use 24.
        used = {used.width + digit->width() + gap, std::max(used.height, digit->height())};
    }
    if (resize) node->setSize(used);
}

}  // namespace

void AddNumImg(Node* node, DigitStyle style, std::string_view text, bool resize) {
    LayOutDigits(node, style, text, resize, kDigitGap);
}

void AddNumImg2(Node* node, DigitStyle style, std::string_view text, bool resize) {
    LayOutDigits(node, style, text, resize, 0);
}

Node* AddNumImg(int64_t value, DigitStyle style) {
    return Digits(GavoNumTransfer3(value), style);
}

// Differs from AddNumImg in the number's text only; the digits keep the normal gap, unlike in the
// AddNumImg2 that fills a node.
Node* AddNumImg2(int64_t value, DigitStyle style) {
    return Digits(GavoNumTransfer4(value), style);
}

Node* AddTimeImg(std::string_view time, DigitStyle style) {
    return Digits(GavoTimeTransfer(time), style);
}

Node* Digits(std::string_view text, DigitStyle style) {
    Node* row = Group();
    AddNumImg(row, style, text);
    return row;
}

Node* ItemCount(int64_t count, float digitScale, bool inFull) {
    Node* row = Group();
    const Sprite* sign = AddTo(row, Picture("ImgNum/N004_x.png")).CornerAt(0, 0);
    const Node* digits = AddTo(row, inFull ? AddNumImg2(count, DigitStyle::Count) : AddNumImg(count, DigitStyle::Count))
                             .At(sign->width(), 0)
                             .Scale(digitScale);
    row->setSize(sign->bounds().united(digits->bounds()).size);
    return row;
}

#include "screens/shop/common/ItemArt.h"

#include <algorithm>

#include "GavoCtrl/helpers/Fit.h"
#include "screens/Screen.h"

Node* ItemPicture(const CZnItmInI& item, float side) {
    const std::string file = item.GetIcon();
    if (file.empty()) return Group();
    Sprite* picture = Picture(file);
    const float scale = IsCardStyle(item.type) ? 0.65f : 1;
    return Describe(picture).Scale(std::min(scale, side / std::max(picture->width(), picture->height())));
}

Node* FramedPicture(const CZnItmInI& item) {
    const std::string file = item.GetIcon();
    if (file.empty()) return Group();
    // Prizes have large pictures, and lie tilted in the frame.
    if (IsPrize(item.type)) return Describe(Picture(file)).Scale(0.52f).Rotate(-17);
    return Describe(Picture(file)).Scale(IsCardStyle(item.type) ? 0.65f : 1);
}

Node* ItemLabel(std::string_view name, int64_t count, bool countInFull, const LabelLook& look) {
    // The badge is two lines high: the name on its lower line, the count on the right of its upper one.
    Node* label = Group();
    AddTo(label, Picture("ImgIcon/imgCoinRed.png"));
    AddTo(label, OutlinedText(name, 13, color::kCream, color::kPlumOutline)).CenterAt(look.name.x, look.name.y);

    Node* counted = Group();
    const Sprite* sign = AddTo(counted, Picture("ImgNum/N004_x.png")).CornerAt(0, 0).Scale(look.signScale);
    const Node* digits =
        AddTo(counted, countInFull ? AddNumImg2(count, DigitStyle::Count) : AddNumImg(count, DigitStyle::Count))
            .At(sign->bounds().right(), 0)
            .Scale(0.5f);
    counted->setSize(sign->bounds().united(digits->bounds()).size);
    AddTo(label, counted).At(look.count, anchor::kBottom).Z(1);
    // A count in full stays within the width of its frame.
    ShrinkToWidth(counted, 116);
    return label;
}

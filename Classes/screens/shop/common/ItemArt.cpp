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

Node* ItemLabel(std::string_view name, int64_t count, bool countInFull) {
    // The badge is two lines high: the name on its lower line, the count on the right of its upper one.
    constexpr Point kName{0, -9};
    constexpr Point kCount{41, 2};
    Node* label = Group();
    AddTo(label, Picture("ImgIcon/imgCoinRed.png"));
    AddTo(label, OutlinedText(name, 13, color::kCream, color::kPlumOutline)).CenterAt(kName.x, kName.y);

    Node* counted = Group();
    const Sprite* sign = AddTo(counted, Picture("ImgNum/N004_x.png")).CornerAt(0, 0).Scale(0.9f);
    const Node* digits =
        AddTo(counted, countInFull ? AddNumImg2(count, DigitStyle::Count) : AddNumImg(count, DigitStyle::Count))
            .At(sign->bounds().right(), 0)
            .Scale(0.5f);
    counted->setSize(sign->bounds().united(digits->bounds()).size);
    AddTo(label, counted).At(kCount, anchor::kBottom).Z(1);
    // A count in full stays within the width of its frame.
    ShrinkToWidth(counted, 116);
    return label;
}

Node* ItemTile(const CZnItmInI& item, int64_t count, float frameScale) {
    Node* tile = Group();
    AddTo(tile, Picture(kItemFramePicture)).CornerAt(0, 0).Scale(frameScale);
    AddTo(tile, FramedPicture(item)).At(Point(79, 106) * frameScale);
    AddTo(tile, ItemLabel(item.name, count)).At(Point(79, 45) * frameScale);
    return tile;
}

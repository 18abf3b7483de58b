/*
 * Builds the small pieces that the shop's dialogs are put together from: list rows, buttons,
 * lights and sparkles. The functions keep no state of their own; they add nodes to the parent or
 * view they are given, and the caller places what they return.
 */
#include "screens/shop/common/Fittings.h"

#include "GavoCtrl/scroll/View.h"
#include "screens/Screen.h"

Placed<Sprite> AddWell(Node* dialog) {
    return AddTo(dialog, Picture("SmallImg/bkg_GongYong_black.png")).At(568, 55, anchor::kBottom).Z(2);
}

CZunCell* RowOfThree(CZunView* list, int index, float height) {
    // Entries 0, 3 and 6 open a new row, and the others join the last one, so entry 4 lands in the
    // second row. On an empty list the first index must be a multiple of 3, because back() needs a
    // cell.
    if (index % 3 == 0) {
        CZunCell* row = CZunCell::create({list->width(), height});
        row->SetForwardsTouches(true);
        list->AddViewCell(row);
    }
    return list->Cells().back();
}

void FillWithText(CZunView* view, std::string_view text, float textHeight, Color ink) {
    // The caller gives the height of the text; it is not measured here.
    CZunCell* cell = CZunCell::create({view->width(), textHeight});
    cell->Add(BoxedText(text, 22, cell->size(), HAlign::Left, VAlign::Top, ink)).Centered();
    view->ResetView();
    view->AddViewCell(cell);
    view->NtfLayoutCell2();
}

Placed<CZunButton> AddOrangeButton(Node* parent, std::string_view label, Size size, float fontSize) {
    constexpr float kTallestSmallButton = 45;
    // A button of 144 by 40 gets the small picture, one of 163 by 50 the large one.
    const bool small = size.height <= kTallestSmallButton;
    return AddTo(parent,
                 Button(size, small ? "BtnImg/btnGet01.png" : "BtnImg/btnActivity.png", {}, "BtnImg/btnGet02.png"))
        .Z(30)
        .Grows()
        .Caption(label, fontSize, color::kOrangeOutline);
}

Placed<CZunButton> AddBlueButton(Node* parent, std::string_view label, Size size) {
    return AddTo(parent, Button(size, "BtnImg/btn_friend01.png", "BtnImg/btn_friend02.png")).Z(30).Caption(label);
}

void AddShine(CZunButton* button) {
    constexpr Size kShapeOfMask{163, 55};
    button->Add(NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1))
        .At(button->size().center())
        .Scale(button->width() / kShapeOfMask.width, button->height() / kShapeOfMask.height)
        .Z(10);
}

void GreyOut(CZunButton* button, std::string_view label) {
    button->SetEnable(false);
    button->AddStrokeLabelW(label, 24, 2, color::kDisabled, color::kDisabledOutline);
}

void AddSparkles(Node* parent, std::span<const Sparkle> sparkles, float scale) {
    for (const auto& [corner, fadeSeconds] : sparkles) {
        Sprite* sparkle = Picture("ImgAnim/A_playDream_texiao1.png");
        AddTo(parent, sparkle).At(corner, anchor::kLowerLeft).Scale(scale).Z(100);
        NtfRunFadeOutIn(sparkle, fadeSeconds);
    }
}

Action Turning(float degrees) {
    // At 30 degrees a full turn takes 6 seconds; a negative angle turns the other way.
    return act::forever(act::rotateBy(0.5f, degrees));
}

void AddSpinningLights(Node* screen) {
    AddTo(screen, Picture("SmallImg/imgLightBuySucess01.png")).Centered().Z(2).Run(Turning(30));
    AddTo(screen, Picture("SmallImg/imgLightBuySucess02.png")).Centered().Z(3).Run(Turning(-30));
}

/*
 * Assembles ready-made pieces from buttons, cells and pictures, and hangs them on a parent that
 * the caller supplies. Those that return a Placed let the caller go on adjusting position and
 * look, while the others finish the job themselves. Pictures and captions come from the same few
 * helpers, so a change here shows on all the callers' screens.
 */
#include "GavoCtrl/Fittings.h"

#include "GavoCtrl/helpers/Masks.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoCtrl/text/Text.h"

namespace {

constexpr std::string_view kBlue = "BtnImg/btn_friend01.png";
constexpr std::string_view kBluePressed = "BtnImg/btn_friend02.png";
constexpr std::string_view kBlueDisabled = "BtnImg/btn_friend03.png";

}  // namespace

Placed<Sprite> AddWell(Node* dialog) {
    return AddTo(dialog, Picture("SmallImg/bkg_GongYong_black.png")).At(568, 55, anchor::kBottom).Z(2);
}

CZunCell* RowOfThree(CZunView* list, int index, float height) {
    // Entries 0, 1 and 2 share the first row, and entry 3 opens the second. Ask once for each
    // index, starting at 0: a repeated multiple of three would add another row, and an empty list
    // has no last cell to return.
    if (index % 3 == 0) {
        CZunCell* row = CZunCell::create({list->width(), height});
        // Lets the buttons within a row receive their own touches.
        row->SetForwardsTouches(true);
        list->AddViewCell(row);
    }
    return list->Cells().back();
}

void FillWithText(CZunView* view, std::string_view text, float textHeight, Color ink) {
    CZunCell* cell = CZunCell::create({view->width(), textHeight});
    cell->Add(BoxedText(text, 22, cell->size(), HAlign::Left, VAlign::Top, ink)).Centered();
    view->ResetView();
    view->AddViewCell(cell);
    // The layout comes last, once the new cell is in the view.
    view->NtfLayoutCell2();
}

CZunButton* BlueButton() {
    return Button(kBlue, kBluePressed, kBlueDisabled);
}

CZunButton* BlueButton(Size size) {
    return Button(size, kBlue, kBluePressed, kBlueDisabled);
}

Placed<CZunButton> AddOrangeButton(Node* parent, std::string_view label, Size size, float fontSize) {
    constexpr float kTallestSmallButton = 45;
    // A height of exactly 45 still counts as small; the default of 55 takes the larger picture.
    const bool small = size.height <= kTallestSmallButton;
    return AddTo(parent,
                 Button(size, small ? "BtnImg/btnGet01.png" : "BtnImg/btnActivity.png", {}, "BtnImg/btnGet02.png"))
        .Z(30)
        .Grows()
        .Caption(label, fontSize, color::kOrangeOutline);
}

Placed<CZunButton> AddBlueButton(Node* parent, std::string_view label, Size size) {
    return AddTo(parent, BlueButton(size)).Z(30).Caption(label);
}

namespace {

constexpr Size kShapeOfMask{163, 55};

Placed<Node> AddShineNode(CZunButton* button) {
    return button->Add(NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1))
        .At(button->size().center())
        .Z(10);
}

}  // namespace

void AddShine(CZunButton* button) {
    // Stretches each axis on its own: a 326 by 55 button gets a scale of 2 across and 1 up.
    AddShineNode(button).Scale(button->width() / kShapeOfMask.width, button->height() / kShapeOfMask.height);
}

void AddShine(CZunButton* button, float scale) {
    AddShineNode(button).Scale(scale);
}

void SetUsable(CZunButton* button, std::string_view caption, bool usable, Color outline, float fontSize) {
    button->SetEnable(usable);
    // Replaces the previous outlined caption, so this can be called again whenever the state
    // changes.
    button->AddStrokeLabelW(caption, fontSize, 2, usable ? color::kWhite : color::kDisabled,
                            usable ? outline : color::kDisabledOutline);
}

void AddSparkles(Node* parent, std::span<const Sparkle> sparkles, float scale, int z, Point pivot) {
    for (const auto& [corner, fadeSeconds, ownScale] : sparkles) {
        Sprite* sparkle = Picture("ImgAnim/A_playDream_texiao1.png");
        // The two scales multiply: 0.5 for all and 2 for one star leaves that star at its own
        // size.
        AddTo(parent, sparkle).At(corner, pivot).Scale(scale * ownScale).Z(z);
        NtfRunFadeOutIn(sparkle, fadeSeconds);
    }
}

Action Turning(float degrees) {
    // At 30 degrees each half second, a full turn takes 6 seconds.
    return act::forever(act::rotateBy(0.5f, degrees));
}

void AddSpinningLights(Node* screen) {
    AddTo(screen, Picture("SmallImg/imgLightBuySucess01.png")).Centered().Z(2).Run(Turning(30));
    AddTo(screen, Picture("SmallImg/imgLightBuySucess02.png")).Centered().Z(3).Run(Turning(-30));
}

/*
 * Builds a touchable button out of tagged children, so that a new picture or label takes the place
 * of the old one under its tag. The picture setters all pass through SetPicture, and then either
 * stretch the picture to the button or give the button the picture's size. A touch notes whether
 * the button was selected, shows it pressed, and puts it back on release unless it was selected
 * before. Labels, stretched pictures and check boxes are laid out from the size at the moment they
 * are added, so the size has to be settled first.
 */
#include "GavoCtrl/Button.h"

#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Text.h"

namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kGrownScale = 1.06f;
constexpr int kPictureZ = 1;
constexpr int kImageLabelZ = 20;
constexpr int kTextLabelZ = 30;

}  // namespace

CZunButton::CZunButton() {
    // Presses scale the button, and with the anchor in the middle it swells evenly to all sides.
    setAnchor(anchor::kCenter);
    SetBlocked(false);
}

CZunButton* CZunButton::create(Size size) {
    auto* button = engine::create<CZunButton>();
    button->setSize(size);
    return button;
}

CZunButton* CZunButton::create(std::string_view normal, std::string_view selected, std::string_view disabled) {
    auto* button = engine::create<CZunButton>();
    button->InitButton(normal, selected, disabled);
    return button;
}

void CZunButton::InitButton(std::string_view normal, std::string_view selected, std::string_view disabled) {
    // The normal picture goes first because it gives the button its size. The other two keep their
    // own size and leave the button's alone.
    Adopt(kNormal, normal);
    if (!selected.empty()) SetPicture(kSelected, Picture(selected));
    if (!disabled.empty()) SetPicture(kDisabled, Picture(disabled));
}

Placed<Sprite> CZunButton::SetPicture(Child state, Sprite* picture) {
    // Visibility follows the slot and not the current state: a selected or disabled picture goes
    // in hidden, and a normal one goes in showing. Set the state again after swapping pictures on
    // a button in use.
    return Replace(state, picture).CornerAt(0, 0).Z(kPictureZ).Visible(state == kNormal);
}

Placed<Sprite> CZunButton::Fit(Child state, std::string_view file) {
    return SetPicture(state, Picture(file)).Stretch(size());
}

void CZunButton::Fit(Child state, Sprite* picture) {
    // A null sprite leaves the picture already in that slot as it was.
    if (picture) SetPicture(state, picture).Stretch(size());
}

// The picture adopted last decides the size, whichever state it belongs to.
Placed<Sprite> CZunButton::Adopt(Child state, std::string_view file) {
    const auto picture = SetPicture(state, Picture(file));
    setSize(picture->size());
    return picture;
}

void CZunButton::AddImgLabel(std::string_view file) {
    Sprite* label = Replace(kImageLabel, Picture(file)).Anchor(anchor::kLowerLeft).Z(kImageLabelZ);
    NtfCenterNodeA(label);
}

void CZunButton::SetTextLabel(std::string_view text, float fontSize, Color ink, float left, HAlign horizontal) {
    // The text box runs from `left` to the right edge: on a button 200 wide with `left` at 30, it
    // is 170 wide and starts at 30.
    Label* label = MakeLabel(text, fontSize, ink, {width() - left, height()}, horizontal);
    Replace(kTextLabel, label).CornerAt(left, 0).Z(kTextLabelZ);
}

void CZunButton::AddTxtLabelW(std::string_view text, float fontSize, Color ink) {
    SetTextLabel(text, fontSize, ink, 0, HAlign::Center);
}

void CZunButton::AddStrokeLabelW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline) {
    // This has a tag of its own, so it does not replace a plain text label, and SetLabelColor does
    // not reach it.
    CZunText* label = Replace(kOutlinedLabel, CZunText::create()).At(size().center()).Z(kTextLabelZ);
    label->setSize(size());
    label->SetStrokeTxtW(text, fontSize, outlineWidth, ink, outline, HAlign::Center, VAlign::Center);
}

void CZunButton::SetLabelColor(Color ink) {
    if (Node* label = child(kTextLabel)) label->setColor(ink);
}

void CZunButton::SetCheckPictures(std::string_view normal, std::string_view selected, std::string_view disabled,
                                  Point side) {
    // Nothing in this class turns this off again, so the button stays a check box for good.
    keeps_normal_ = true;
    for (const auto& [state, file] : {std::pair{kNormal, normal}, {kSelected, selected}, {kDisabled, disabled}}) {
        if (file.empty()) continue;
        Sprite* picture = Picture(file);
        // Lines the same point of box and button up. For a 30 by 30 box on a 200 by 40 button, the
        // left side gives (0, 20) - (0, 15) = (0, 5), and the right side (200, 20) - (30, 15) =
        // (170, 5).
        SetPicture(state, picture).At(size().at(side) - picture->size().at(side));
    }
}

float CZunButton::CheckBoxRight() const {
    const Node* box = child(kNormal);
    // Without a box the label starts at the left edge. The value is read once, so add the box
    // before its label.
    return box ? box->unscaledBounds().right() : 0;
}

void CZunButton::AddCheckImg(std::string_view normal, std::string_view selected, std::string_view disabled) {
    SetCheckPictures(normal, selected, disabled, anchor::kLeft);
}

void CZunButton::AddCheckLabelW(std::string_view text, float fontSize, Color ink) {
    SetTextLabel(text, fontSize, ink, CheckBoxRight(), HAlign::Left);
}

void CZunButton::AddCheckLabelImg(std::string_view file) {
    AddImgLabel(file);
    Node* label = child(kImageLabel);
    // The label was centred in the whole button, and the shift comes on top: from x 70, with a box
    // ending at 30, it moves to 100.
    label->setX(label->x() + CheckBoxRight());
}

void CZunButton::AddLeftCheckImg(std::string_view normal, std::string_view selected, std::string_view disabled) {
    SetCheckPictures(normal, selected, disabled, anchor::kRight);
}

void CZunButton::AddLeftCheckLabelW(std::string_view text, float fontSize, Color ink) {
    SetTextLabel(text, fontSize, ink, 0, HAlign::Left);
}

void CZunButton::NtfSelected() {
    if (enabled_) Selected();
}

void CZunButton::Selected() {
    // The normal picture gives way only if there is a selected one to show; otherwise the button
    // would go blank.
    if (SetVisible(kSelected, true)) SetVisible(kNormal, keeps_normal_);
    SetVisible(kDisabled, false);
}

void CZunButton::NtfUnselected() {
    if (!enabled_) return;
    SetVisible(kNormal, true);
    SetVisible(kSelected, false);
}

bool CZunButton::IsSelected() const {
    // The picture is the only record of the selection, so a button without a selected picture
    // never counts as selected.
    const Node* picture = child(kSelected);
    return picture && picture->isVisible();
}

void CZunButton::SetEnable(bool enabled) {
    enabled_ = enabled;
    // Enabling and disabling both clear the selection, so a tick has to be set again afterwards.
    SetVisible(kSelected, false);
    SetVisible(kNormal, enabled);
    SetVisible(kDisabled, !enabled);
}

void CZunButton::SetEnable(bool enabled, bool visible) {
    SetEnable(enabled);
    setVisible(visible);
}

bool CZunButton::SetVisible(engine::Tag childTag, bool visible) {
    Node* part = child(childTag);
    if (part) part->setVisible(visible);
    return part != nullptr;
}

bool CZunButton::touchBegan(const Touch& touch) {
    // Must be read before OnTouchBegan, which selects the button itself.
    if (isVisible()) selected_before_touch_ = IsSelected();
    return OnTouchBegan(touch);
}

bool CZunButton::OnTouchBegan(const Touch& touch) {
    if (!IsTouchOn(this, touch)) return false;
    pressed_ = true;
    if (grows_on_press_ && enabled_) NtfRunScaleAction(this, kPressSeconds, kGrownScale);
    // Unlike the growth above, this scale applies to a disabled button too.
    if (press_scale_) NtfRunScaleAction(this, kPressSeconds, *press_scale_);
    NtfSelected();
    return true;
}

void CZunButton::Release() {
    pressed_ = false;
    if (grows_on_press_ || press_scale_) NtfRunScaleAction(this, kPressSeconds, 1);
    if (!selected_before_touch_) NtfUnselected();
}

bool CZunButton::OnTouchEnded(const Touch& touch) {
    // Comes before the handler, so that a selection the handler makes is not undone by the
    // release.
    Release();
    if (!enabled_ || !IsTouchOn(this, touch)) return false;
    CallHandler();
    return true;
}

bool CZunButton::OnTouchCancelled(const Touch& touch) {
    Release();
    return IsTouchOn(this, touch);
}

CZunButton* Button(Size size, std::string_view normal, std::string_view selected, std::string_view disabled) {
    CZunButton* button = CZunButton::create(size);
    if (!normal.empty()) button->SetNormalImg(normal);
    if (!selected.empty()) button->SetSelectImg(selected);
    if (!disabled.empty()) button->SetDisableImg(disabled);
    return button;
}

CZunButton* CreateBackBtn() {
    return Describe(Button("BtnImg/btn_BackNew.png")).Grows();
}

/*
 * Draws the prompt box and lets the prompts share one. ZunShowMsgBoxW takes the open box or pushes
 * a new one and hides its buttons; its caller, or ShowNotice and ShowQuestion, then gives a label
 * and a handler to each button it wants, which also makes it visible. A click goes to Callfunc,
 * which marks the box as closing, runs the handler, and only then takes the box off the stack and
 * plays its exit.
 */
#include "stage/prompts/MessageBox.h"

#include "GavoCtrl/Button.h"
#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Text.h"
#include "stage/Screens.h"

namespace {

/// The box reaches this far beyond the stage's left and lower edges, so that its shake shows no seam.
constexpr float kOverhang = 50;
constexpr Color kTextOutline{40, 2, 146};

}  // namespace

bool CZunMessageBox::init() {
    setSize({kDesignSize.width + kOverhang, kDesignSize.height + kOverhang});
    setPosition(-kOverhang, -kOverhang);
    // The dimmer reaches as far beyond the stage's right edge too, since the box shakes sideways.
    Add(Picture(kDimPicture)).CornerAt(0, 0).Stretch({width() + kOverhang, height()});

    Sprite* frame = Picture("SmallImg/bkgMsgBox001.png");
    // The box starts 50 to the left of the stage and 50 below it, so the stage's point (100, 100)
    // is (150, 150) in here.
    const Point stageCenter = kDesignSize.center() + Point(kOverhang, kOverhang);
    panel_ = Add(Group(frame->size())).At(stageCenter - frame->size().center() - Point(0, 23)).Z(10).Tag(kPanel);
    AddTo(panel_, frame).CornerAt(0, 26).Z(2).Tag(kPicture);
    text_ = AddTo(panel_, CZunText::create()).At(frame->size().center() - Point(160, 7)).Z(10).Tag(kText);

    // All three buttons are made whatever the style, since a box pushed for a notice may be reused
    // for a question. The style only sets how far apart the outer two stand, and that is fixed
    // here.
    const bool pair = style_ == BoxStyle::TwoButtons;
    AddButton(BoxButton::Left, pair ? -113 : -150);
    AddButton(BoxButton::Middle, -31);
    AddButton(BoxButton::Right, pair ? 61 : 88);
    SetBlocked(false);
    return true;
}

void CZunMessageBox::AddButton(BoxButton button, float offset) {
    // The offset counts from the box's own centre, which lies 25 to the left of the stage's and 25
    // below it, because the overhang is on two sides only. An offset of -31 is thus 56 to the left
    // of the stage's centre.
    SlotOf(button).button = Add(Button("BtnImg/btn_Msg01.png"))
                                .At(size().center() + Point(offset, -67))
                                .Z(10)
                                .Tag(kFirstButton + static_cast<int>(button))
                                .Grows()
                                .Hidden()
                                .OnClick([this, button] { Callfunc(button); });
}

void CZunMessageBox::SetMsgW(std::string_view text) {
    text_->SetMulStrokeTxtW(text, 22, {310, 96}, 2, color::kWhite, kTextOutline, HAlign::Center, VAlign::Center);
}

void CZunMessageBox::HideAllButton() {
    for (Slot& slot : slots_) {
        slot.button->setVisible(false);
        // The handlers go too, so that nothing the last prompt captured is kept or called for the
        // next one.
        slot.handler = {};
    }
}

void CZunMessageBox::SetBtnTextW(BoxButton button, std::string_view text, Handler handler) {
    Slot& slot = SlotOf(button);
    Describe(slot.button).Caption(text).Visible(true);
    slot.handler = std::move(handler);
}

void CZunMessageBox::Callfunc(BoxButton button) {
    // FindOpenScreen passes over a closing box. Without this, a prompt raised by the handler would
    // be written into this box and vanish with it two lines later.
    SetClosing();  // a prompt that the handler raises needs a box of its own
    SlotOf(button).handler(this);
    // The handler may have pushed another box above this one, so this one is named and not taken
    // to be the top.
    g_stage->TryPopThis(this);
    NtfExitScene();
}

void CZunMessageBox::OnClickBack() {
    // Takes the same path as a click on the right button, so in a question the right answer's
    // handler runs.
    NtfPlayClose();
    Callfunc(BoxButton::Right);
}

void CZunMessageBox::NtfExitScene() {
    // Ends a shake that a touch beside the panel may have started, so that it does not run into
    // the exit.
    stopAllActions();
    PopOut(kNoPop);
}

// Returns true in every branch, which claims the touch, so that it does not go on to the screens
// below. A touch beside the panel shakes the box and does not close it.
bool CZunMessageBox::touchBegan(const Touch& touch) {
    if (IsBlocked() || IsLocked()) return true;
    if (IsTouchOn(panel_, touch)) {
        CZunLayer::touchBegan(touch);
    } else {
        NtfRunShakeB(this);
    }
    return true;
}

CZunMessageBox* ZunShowMsgBoxW(std::string_view title, std::string_view text, BoxStyle style) {
    auto* box = FindOpenScreen<CZunMessageBox>(StageTag::MessageBox);
    if (box) {
        // Whatever has opened since, the box that asks now is the one that takes the touches.
        g_stage->Root()->PinOnTop(nullptr);
        g_stage->PutOnTop(box);
    } else {
        box = PushScreen<CZunMessageBox>(StageTag::MessageBox, style);
    }
    // A reused box still has the last prompt's buttons. After this none is visible, so the caller
    // must set at least one, or the player has nothing to press.
    box->HideAllButton();
    box->SetTitleW(title);
    box->SetMsgW(text);
    return box;
}

CZunMessageBox* ShowNotice(std::string_view text, BoxAnswer answer) {
    CZunMessageBox* box = ZunShowMsgBoxW("提示", text, BoxStyle::OneButton);
    box->SetBtnTextW(BoxButton::Middle, answer.label, std::move(answer.handler));
    return box;
}

CZunMessageBox* ShowQuestion(std::string_view text, BoxAnswer left, BoxAnswer right) {
    CZunMessageBox* box = ZunShowMsgBoxW("提示", text, BoxStyle::TwoButtons);
    box->SetBtnTextW(BoxButton::Left, left.label, std::move(left.handler));
    box->SetBtnTextW(BoxButton::Right, right.label, std::move(right.handler));
    return box;
}

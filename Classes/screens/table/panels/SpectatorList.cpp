/*
 * Builds a drawer with ten rows that folds away at once, leaving a strip 35 wide with the handle
 * in sight. The callbacks at the end of a slide set expanded_ and the handle's picture, so a press
 * on the handle goes by the last slide that finished.
 */
#include "screens/table/panels/SpectatorList.h"

#include "GavoCtrl/scroll/View.h"
#include "screens/Screen.h"

namespace {

constexpr int kRows = 10;
constexpr float kHandleWidth = 35;
constexpr std::string_view kHandleWhenOpen = "BtnImg/A11_jiantou.png";
constexpr std::string_view kHandleWhenClosed = "BtnImg/A11_jiantou00.png";

}  // namespace

bool CZunLyrSider::init() {
    setSize({216, 447});
    Add(Picture("SmallImg/J1_pangguanBackground.png")).CornerAt(0, 0).Z(1);
    Add(Picture("ImgIcon/imgTitlePGWJ.png")).At(86, 445).Z(2);
    CZunView* list = Add(CZunView::create({160, 400})).At(0, 20).Z(10);
    for (int row = 0; row < kRows; ++row) list->AddViewCell(CZunCell::create("SmallImg/LineBox.png"));
    list->NtfLayoutCell();
    handle_ = Add(Button(kHandleWhenOpen)).At(177, 130).Z(10).OnClick({this, &CZunLyrSider::OnClickExpand});
    MoveOut();
    return true;
}

void CZunLyrSider::MoveIn() {
    EnterWith(act::sequence({act::delay(0.1f), SlideTo(0), act::call(this, &CZunLyrSider::OnMoveInEvn)}));
}

void CZunLyrSider::MoveOut() {
    // SlideTo measures from the present x, so this must come first; the fold then runs its full
    // length.
    setX(0);
    EnterWith(act::sequence({SlideTo(kHandleWidth - width()), act::call(this, &CZunLyrSider::OnMoveOutEvn)}));
}

// Turns a target into a distance when the action is made: from x 0 to 35 - 216 = -181 it moves by
// -181.
Action CZunLyrSider::SlideTo(float toX) const {
    return act::moveBy(0.2f, {toX - x(), 0});
}

void CZunLyrSider::OnMoveInEvn() {
    expanded_ = true;
    handle_->NtfChangeNml(kHandleWhenOpen);
}

void CZunLyrSider::OnMoveOutEvn() {
    expanded_ = false;
    handle_->NtfChangeNml(kHandleWhenClosed);
}

/*
 * Lays out the chat expressions as a grid of icons with a button over each, and reports the one
 * that is touched. The two concrete pickers differ in ground, size and grid, and share the rest. A
 * pick travels as text: the handler receives the picker and reads GetExpressionW from it.
 */
#include "screens/community/chat/ExpressionPicker.h"

#include "GavoCtrl/text/FaceIcon.h"
#include "screens/Screen.h"
#include "screens/community/Overlay.h"

ExpressionPicker::ExpressionPicker(Size size, float popScale, Handler onPick)
    : pop_scale_(popScale), on_pick_(std::move(onPick)) {
    setSize(size);
    setTouchPriority(kOverlayPriority);
}

std::string ExpressionPicker::GetExpressionW() const {
    return Format("#%d#", picked_);
}

void ExpressionPicker::AddExpressions(const Grid& grid) {
    constexpr float kRowStep = 83;
    for (int expression = 1; expression <= CZunFaceIcon::kCount; ++expression) {
        CZunFaceIcon* icon = CreateFaceIconAnima(expression);
        if (!icon) continue;
        const int column = (expression - 1) % grid.columns;
        const int row = (expression - 1) / grid.columns;
        // The place follows from the number, so an expression without an icon leaves a gap instead
        // of moving the later ones. In five columns from (72, 225), number 7 has column 1 and row
        // 1, and stands at (171, 142).
        const Point centre = grid.first + Point(grid.columnStep * column, -kRowStep * row);
        Add(icon).At(centre).Scale(0.6f).Z(61);
        Add(Button(icon->size()))
            .At(centre, anchor::kCenter)
            .Z(62)
            .Tag(kFirstButton + expression)
            .OnClick([this, expression] { Pick(expression); });
    }
}

void ExpressionPicker::SlideListDown(const Node& chatPanel) {
    constexpr int kListTag = 1001;
    if (Node* list = chatPanel.child(kListTag)) list->runAction(act::moveBy(0.3f, {0, -chatPanel.height()}));
}

void ExpressionPicker::Pick(int expression) {
    // Stored before the handler runs, because the handler reads it back as text. Closing comes
    // last, as the handler still uses the picker.
    picked_ = expression;
    on_pick_(this);
    NtfExitScene();
}

bool CZunLyrExpression::init() {
    Add(Picture("SmallImg/bkgShurukuang.png")).CornerAt(0, 0).Opacity(204);
    AddExpressions({.first = {72, 225}, .columnStep = 99, .columns = 5});
    return true;
}

bool CZunLyrExpression::touchBegan(const Touch& touch) {
    // A touch that the base class does not take lies beside the picker and closes it. The touch is
    // claimed in either case, and while the picker is blocked it does nothing more.
    if (!IsBlocked() && !ExpressionPicker::touchBegan(touch)) NtfExitScene();
    return true;
}

bool CZunLyrExpression2::init() {
    AddExpressions({.first = {52, 313}, .columnStep = 81, .columns = 4});
    return true;
}

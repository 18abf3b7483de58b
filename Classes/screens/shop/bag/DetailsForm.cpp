#include "screens/shop/bag/DetailsForm.h"

#include "screens/Screen.h"
#include "screens/login/account/Form.h"

void DetailsForm::AddSheet(std::string_view title) {
    AddFrame();
    AddBackButton();
    if (!title.empty()) Add(OutlinedText(title, 36)).CenterAt(width() / 2, height() - 85).Z(5);
}

CZunEditor* DetailsForm::AddField(const Field& field, float y) {
    const Rect area = field.tall ? Rect(296, y - 45, 622, 91) : Rect(296, y - 25, 503, 51);
    Add(PlainText(field.mark, 22, color::kGold)).At(area.right() + 8, y, anchor::kLeft).Z(5);
    FormField line{.caption = field.label, .placeholder = field.placeholder, .area = area, .filter = field.filter};
    if (field.tall) line.ground = "SmallImg/imgGetItemAdd.png";
    CZunEditor* editor = AddFormField(*this, line);
    editor->setAlignment(HAlign::Center, VAlign::Center);
    return editor;
}

/*
 * Lays out the parts of a form dialog: the sheet with its title, and rows made of a label, a mark
 * and a text box.
 */
#include "screens/shop/bag/DetailsForm.h"

#include "screens/Screen.h"
#include "screens/login/account/Form.h"

void DetailsForm::AddSheet(std::string_view title) {
    AddFrame();
    AddBackButton();
    if (!title.empty()) Add(OutlinedText(title, 36)).CenterAt(width() / 2, height() - 85).Z(5);
}

CZunEditor* DetailsForm::AddField(const Field& field, float labelY, float fieldY) {
    constexpr float kLeft = 296;
    // The ground is drawn a little shorter than the field that takes the typing.
    const Rect ground = field.tall ? Rect(kLeft, fieldY - 45.5f, 622, 91) : Rect(kLeft, fieldY - 25.5f, 503, 51);
    const Rect typing = field.tall ? ground : Rect(kLeft, fieldY - 29, 500, 58);
    Add(OutlinedText(field.label, 24)).At(284, labelY, anchor::kRight).Z(50);
    Add(PlainText(field.mark, 22, color::kGold)).At(field.tall ? 925 : 805, labelY, anchor::kLeft).Z(5);
    FormField line{.caption = {}, .placeholder = field.placeholder, .area = ground, .filter = field.filter};
    if (field.tall) line.ground = "SmallImg/imgGetItemAdd.png";
    CZunEditor* editor = AddFormField(*this, line);
    // Has to follow AddFormField, which was given the ground as its area.
    editor->SetEditRect(typing);
    editor->setAlignment(HAlign::Center, VAlign::Center);
    return editor;
}

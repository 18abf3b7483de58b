#include "screens/login/account/Form.h"

#include "GavoCtrl/text/Labels.h"

CZunEditor* AddFormField(CZunLayer& form, const FormField& field) {
    constexpr float kMargin = 14;
    const Rect& area = field.area;
    // The caption is centred on the ground's height, and the typing stays on the ground, clear of its rounded ends.
    if (!field.caption.empty()) {
        form.Add(OutlinedText(field.caption, 24))
            .At(area.left() - field.captionGap, area.center().y, anchor::kRight)
            .Z(50);
    }
    form.Add(Picture(field.ground)).At(area.center()).Stretch(area.size).Z(50);

    CZunEditor* editor = form.Add(CZunEditor::create(field.placeholder, Getfont(), field.fontSize)).Z(100);
    editor->filter = field.filter;
    editor->password = field.password;
    editor->setAlignment(HAlign::Left, VAlign::Center);
    editor->SetEditRect({area.left() + kMargin, area.bottom(), area.size.width - 2 * kMargin, area.size.height});
    return editor;
}

Placed<CZunButton> AddFormButton(CZunLayer& form, std::string_view caption, float x, float y) {
    return form.Add(Button("BtnImg/btn_Regist01.png", "BtnImg/btn_Regist02.png"))
        .At(x, y, anchor::kBottom)
        .Z(10)
        .Caption(caption);
}

std::string_view FaultOfNewPassword(std::string_view password, std::string_view repeated) {
    constexpr size_t kShortest = 6;
    constexpr size_t kLongest = 16;
    if (password.size() < kShortest || password.size() > kLongest) return "密码长度应为6-16位";
    if (password.find(' ') != std::string_view::npos) return "密码中不能含有空格";
    if (repeated != password) return "两次输入的密码不相同";
    return {};
}

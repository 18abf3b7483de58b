#include "screens/login/account/AccountPages.h"

#include "screens/login/account/Form.h"

namespace {

constexpr Rect kPageArea(340, 60, 690, 460);

std::string_view FaultOfEmail(std::string_view address) {
    if (address.empty()) return "邮箱不能为空";
    const size_t at = address.find('@');
    const size_t dot = address.rfind('.');
    const bool wellFormed = at != 0 && at != std::string_view::npos && at == address.rfind('@') &&
                            dot != std::string_view::npos && dot > at + 1 && dot + 1 < address.size();
    return wellFormed ? "" : "邮箱格式不正确，请输入正确邮箱";
}

std::string_view FaultOfPhone(std::string_view number) {
    constexpr size_t kDigits = 11;
    if (number.empty()) return "手机号不能为空！";
    const bool wellFormed =
        number.size() == kDigits && number.find_first_not_of("0123456789") == std::string_view::npos;
    return wellFormed ? "" : "手机号码长度不符合要求，输入11位手机号";
}

std::string_view FaultOfCode(std::string_view code) {
    return code.empty() ? "验证码不能为空！" : "";
}

std::string_view FirstOf(std::initializer_list<std::string_view> faults) {
    for (const std::string_view fault : faults) {
        if (!fault.empty()) return fault;
    }
    return {};
}

/// True when there was a fault to show.
bool Complain(std::string_view fault) {
    if (!fault.empty()) ShowRedTip(fault);
    return !fault.empty();
}

}  // namespace

AccountPage::AccountPage() {
    setPosition(kPageArea.origin);
    setSize(kPageArea.size);
    SetBlocked(false);
}

Rect AccountPage::NextRow(float width) {
    return {160, 385 - 68 * rows_++, width, 51};
}

CZunEditor* AccountPage::AddRow(std::string_view caption, std::string_view placeholder, bool password) {
    return AddFormField(*this, {caption, placeholder, NextRow(480), {.maxCharacters = 30}, password});
}

CZunEditor* AccountPage::AddCodeRow() {
    const Rect row = NextRow(280);
    Add(Button({180, 51}, "BtnImg/btn_login001.png", "BtnImg/btn_login002.png"))
        .At(460, row.bottom())
        .Caption("获取验证码", 22)
        .OnClick({});
    return AddFormField(*this, {"验证码", "请输入验证码", row, {.maxCharacters = 8, .digitsOnly = true}});
}

void AccountPage::AddNote(std::string_view text) {
    Add(RichText(text, 20, color::kCream)).At(160, NextRow(0).center().y, anchor::kLeft);
}

void AccountPage::AddConfirm(CZunButton::Handler handler) {
    AddFormButton(*this, "确        定", 400, 20).OnClick(std::move(handler));
}

bool CZunLyrBind::init() {
    CZunEditor* email = AddRow("邮箱", "请输入邮箱");
    AddNote("邮箱绑定后可使用邮箱登录游戏");
    AddConfirm([email] { Complain(FaultOfEmail(email->GetText())); });
    return true;
}

bool CZunLyrBindphone::init() {
    CZunEditor* phone = AddRow("手机号", "请输入手机号");
    CZunEditor* code = AddCodeRow();
    CZunEditor* newPhone = AddRow("新手机号", "请输入新手机号");
    AddNote("手机绑定后可使用手机号登录游戏");
    AddConfirm([=] {
        Complain(
            FirstOf({FaultOfPhone(phone->GetText()), FaultOfCode(code->GetText()), FaultOfPhone(newPhone->GetText())}));
    });
    return true;
}

bool CZunLyrChangePSW::init() {
    AddRow("原密码", "请输入原密码", true);
    AddRow("新密码", "请输入新密码", true);
    AddRow("确认密码", "请再次输入密码", true);
    AddNote("开启安全锁后，须先解锁才能修改密码");
    AddConfirm({});
    return true;
}

bool CZunLyrMailFindPSW::init() {
    CZunEditor* email = AddRow("邮箱", "请输入邮箱");
    AddConfirm([email] {
        if (Complain(FaultOfEmail(email->GetText()))) return;
        ZunShowMsgBoxW("邮件发送通知", "邮件已发送到您注册邮箱,{0xFF7F00请及时查收}", BoxStyle::OneButton)
            ->SetBtnTextW(BoxButton::Middle, "确定");
    });
    return true;
}

bool CZunLyrPhoneRegetPSW::init() {
    CZunEditor* phone = AddRow("手机号", "请输入手机号");
    CZunEditor* code = AddCodeRow();
    CZunEditor* password = AddRow("新密码", "请输入新密码", true);
    CZunEditor* repeated = AddRow("确认密码", "请再次输入密码", true);
    CZunText* fault = Add(RichText("", 20, color::kRed)).At(160, 135, anchor::kLeft);
    AddConfirm([=] {
        fault->SetTextValueW(FirstOf({FaultOfPhone(phone->GetText()), FaultOfCode(code->GetText()),
                                      FaultOfNewPassword(password->GetText(), repeated->GetText())}));
    });
    return true;
}

void AccountTabs::AddTab(std::string_view caption, float y, AccountPage* (*makePage)()) {
    const auto choose = [this, makePage](CZunButton* tab) {
        tab_.Choose(tab);
        removeChildByTag(kPage);
        if (makePage) Add(makePage()).Z(10).Tag(kPage);
    };
    CZunButton* tab = Add(Button("BtnImg/btnAccountTab01.png", "BtnImg/btnAccountTab02.png"))
                          .At(120, y)
                          .Z(10)
                          .Caption(caption, 22)
                          .OnClick(choose);
    if (!tab_.Chosen()) choose(tab);
}

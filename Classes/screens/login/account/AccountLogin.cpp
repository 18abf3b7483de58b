#include "screens/login/account/AccountLogin.h"

#include <algorithm>

#include "GavoUtil/Settings.h"
#include "platform/account/Credentials.h"
#include "platform/account/GameAccount.h"
#include "screens/login/account/ForgottenPassword.h"
#include "screens/login/account/Form.h"
#include "screens/login/account/NewAccount.h"

namespace {

constexpr int kMaxCharacters = 46;

void Refuse(std::string_view reason, CZunEditor& field) {
    ShowRedTip(reason);
    field.ActiveInput();
}

}  // namespace

bool CZunSubLogin::init() {
    AddDialog("ImgIcon/imgTxtLogin.png");
    constexpr float kCaptionGap = 77;
    account_ = AddFormField(*this, {.caption = "账号",
                                    .placeholder = "请输入账号",
                                    .area = {343, 378, 492, 51},
                                    .filter = {kMaxCharacters},
                                    .captionGap = kCaptionGap});
    password_ = AddFormField(*this, {.caption = "密码",
                                     .placeholder = "请输入密码",
                                     .area = {343, 247, 492, 51},
                                     .filter = {kMaxCharacters},
                                     .password = true,
                                     .captionGap = kCaptionGap});
    account_->setText(GetZunString(setting::kTypedAccount));
    account_->AttachHandler({this, &CZunSubLogin::OnClickEnter});
    password_typed_ = GetZunString(setting::kPasswordDigest).empty();
    if (!password_typed_) {
        const int stars = std::clamp(GetZunInt(setting::kPasswordLength), 0, kMaxCharacters);
        password_->setText(std::string(static_cast<size_t>(stars), '*'));
    }

    const auto addButton = [this](float x, std::string_view caption) {
        return Add(Button({264, 57}, "BtnImg/btn_login001.png", "BtnImg/btn_login002.png"))
            .At(x, 100)
            .Z(30)
            .Caption(caption);
    };
    addButton(589, "登        录").OnClick({this, &CZunSubLogin::OnClickOK});
    addButton(280, "注        册").OnClick({this, &CZunSubLogin::OnClickRegist});
    return true;
}

bool CZunSubLogin::touchBegan(const Touch& touch) {
    if (!IsBlocked() && (IsTouchOn(account_, touch) || IsTouchOn(password_, touch))) {
        password_->setText("");
        password_typed_ = true;
    }
    return PopupLayer::touchBegan(touch);
}

void CZunSubLogin::OnClickEnter() {
    if (account_->GetText().empty()) return;
    account_->DisactiveInput();
    NtfPlayDefBtnSnd();
    OnClickOK();
}

void CZunSubLogin::OnClickOK() {
    g_GmAcc->SetForm(LoginForm::Password);
    const std::string account = account_->GetText();
    if (account.empty()) return Refuse("账号不能为空！", *account_);
    account_->DisactiveInput();
    if (password_typed_) return LogInWithTypedPassword(account);

    credentials::StoreLoginType(credentials::LoginType::Account);
    g_GmAcc->NtfAccLogin(CZunGmAcc::GenRealAcc(account), GetZunString(setting::kPasswordDigest));
}

void CZunSubLogin::LogInWithTypedPassword(const std::string& account) {
    if (password_->GetText().empty()) return Refuse("密码不能为空！", *password_);
    const auto typed = credentials::Named::FromTyped(account, password_->GetText());
    const std::string saved =
        account == GetZunString(setting::kTypedAccount) ? GetZunString(setting::kPasswordDigest) : "";
    if (!saved.empty() && typed.digest != saved) return Refuse("密码错误，请核对后重新输入！", *password_);

    password_->DisactiveInput();
    credentials::RememberTyped(typed);
    g_GmAcc->NtfAccLogin(CZunGmAcc::GenRealAcc(account), typed.digest);
}

void CZunSubLogin::OnClickRegist() {
    g_GmAcc->SetForm(LoginForm::Registration);
    CZunRegist::create();
    NtfExitScene();
}

void CZunSubLogin::OnClickFindPSW() {
    CZunForgetPsd::create();
    NtfExitScene();
}

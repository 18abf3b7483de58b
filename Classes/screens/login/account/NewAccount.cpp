#include "screens/login/account/NewAccount.h"

#include "platform/account/GameAccount.h"
#include "protocol/client/AccountSenders.h"
#include "screens/lobby/settings/WebPages.h"
#include "screens/login/account/Form.h"

namespace {

constexpr InputFilter Identifier(int maxCharacters) {
    return {.maxCharacters = maxCharacters, .accountCharactersOnly = true};
}

}  // namespace

void NewAccountForm::Build(const Layout& layout) {
    AddDialog(layout.title);
    const auto row = [&layout](float index) { return Rect(383, 432 - index * layout.rowPitch, 503, 51); };
    account_ =
        AddFormField(*this, {"账号", "请输入邮箱/手机号/个性账号", row(0), Identifier(30), false, layout.fontSize});
    password_ = AddFormField(*this, {"密码", "请输入密码", row(1), Identifier(16), true, layout.fontSize});
    repeated_ = AddFormField(*this, {"确认密码", "请再次输入密码", row(2), Identifier(17), true, layout.fontSize});

    Add(Button("BtnImg/btn_Select01.png", "BtnImg/btn_Select02.png"))
        .At(layout.checkBox)
        .Z(10)
        .OnClick({this, &NewAccountForm::OnClickAgree})
        ->NtfSelected();
    Add(Button({270, 30})).At(layout.terms).Z(10).Caption("同意《澜溪服务条款》").OnClick(CZunLyrSetAgrment::create);
    AddFormButton(*this, layout.button).OnClick({this, &NewAccountForm::OnClickOK});
}

void NewAccountForm::OnClickAgree(CZunButton* box) {
    terms_accepted_ = !terms_accepted_;
    box->ChangeSelect(terms_accepted_);
}

void NewAccountForm::OnClickOK() {
    if (account_->GetText().empty()) return ShowRedTip("账号不能为空");
    if (const auto fault = FaultOfNewPassword(password_->GetText(), repeated_->GetText()); !fault.empty()) {
        return ShowRedTip(fault);
    }
    if (!terms_accepted_) return ShowRedTip("请勾选同意服务条款");
    Submit(credentials::Named::FromTyped(account_->GetText(), password_->GetText()));
}

bool CZunRegist::init() {
    Build({"ImgIcon/imgTitleZC.png", "注册并登录", 70, 24, {436, 160}, {498, 168}});
    invite_code_ = AddFormField(
        *this,
        {"邀请码", "请输入邀请码", {383, 222, 240, 51}, Identifier(8), false, 24, "SmallImg/bkgRegist_edit02.png"});
    return true;
}

void CZunRegist::Submit(const credentials::Named& named) {
    g_GmAcc->SetForm(LoginForm::Registration);
    if (!invite_code_->GetText().empty()) g_GmAcc->SetInviteCode(invite_code_->GetText());
    credentials::AwaitRegistration(named);
    g_GmAcc->NtfAccLogin(CZunGmAcc::GenRealAcc(named.account), named.digest);
}

bool CZunBindAcc::init() {
    Build({"ImgIcon/imgTxtBind.png", "绑        定", 100, 23, {398, 162}, {460, 170}});
    return true;
}

void CZunBindAcc::Submit(const credentials::Named& named) {
    credentials::AwaitBinding(named);
    CZnCSAccMdy::PostToSever(named.account, named.digest);
    Close();
}

#include "platform/account/GameAccount.h"

#include <algorithm>
#include <memory>

#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "GavoUtil/text/Strings.h"
#include "model/store/DataStore.h"
#include "platform/account/Credentials.h"
#include "platform/java/CallFunctionImmediately.h"
#include "platform/java/JavaMethods.h"
#include "stage/Stage.h"
#include "stage/prompts/MessageBox.h"

CZunGmAcc* g_GmAcc = nullptr;

namespace {

std::unique_ptr<CZunGmAcc> g_owner;

}  // namespace

void CZunGmAcc::CreateGmAcc() {
    if (g_owner) return;
    g_owner = std::make_unique<CZunGmAcc>();
    g_GmAcc = g_owner.get();
    g_GmAcc->InitThirdPartSDK();
}

void CZunGmAcc::DestroyGmAcc() {
    if (g_GmAcc) g_GmAcc->DestroyThirdPartSDK();
    g_GmAcc = nullptr;
    g_owner.reset();
}

CZunGmAcc* CZunGmAcc::GetGmAcc() {
    return g_GmAcc;
}

void CZunGmAcc::NtfCpyAcc(std::span<char> field) const {
    if (field.empty()) return;
    std::ranges::fill(field, '\0');
    ZunMemcpy(field.first(field.size() - 1), name_);
}

void CZunGmAcc::OnClickLogin() {
    EngineLog("Android  OnClickLogin");
    CallJava(java::kLogin);
}

void LoginCallback(const std::string& channelAccount, const std::string& /*token*/) {
    CallFunctionImmediately([channelAccount] {
        const std::string account = CZunGmAcc::GenRealAcc(channelAccount);
        EngineLog("onLoginSuccess  %s", account.c_str());
        if (g_GmAcc) g_GmAcc->NtfAccLogin(account, "");
    });
}

void CZunGmAcc::NtfAccLogin(const std::string& account, const std::string& password) {
    login_reserve_ = 0;
    name_ = account;
    password_ = password;
    OnLoginGameSvr();
}

void CZunGmAcc::NtfLoginFailed(const std::string& text) {
    ZunShowMsgBoxA("登陆失败", text, BoxStyle::OneButton)->SetBtnTextA(BoxButton::Middle, "确定");
}

void CZunGmAcc::OnClickLogout() {
    NtfLogout();
    CallJava(java::kLogout);
}

void CZunGmAcc::NtfLogout() {
    NtfReset();
    NtfReturnToLogin();
}

void CZunGmAcc::NtfReset() {
    name_.clear();
    bill_.clear();
    pack_id_ = kNoPack;
    login_reserve_ = kNoLogin;
    server_id_ = 0;

    credentials::StoreLoginType(credentials::LoginType::Never);
    for (const auto key : {setting::kAccessToken, setting::kOpenId, setting::kNickName, setting::kAvatarUrl}) {
        SetZunString(key, "");
    }
    if (g_pDTMng) g_pDTMng->RemoveAllChatFLV();
}

#include "platform/account/Credentials.h"

#include <optional>
#include <utility>

#include "GavoCtrl/text/Characters.h"
#include "GavoUtil/Settings.h"
#include "GavoUtil/text/Md5.h"
#include "platform/account/GameAccount.h"

namespace credentials {
namespace {

std::optional<Named> pendingRegistration;
std::optional<Named> pendingBinding;

void Store(const Named& named) {
    RememberTyped(named);
    SetZunString(setting::kPasswordDigest, named.digest);
}

}  // namespace

Named Named::FromTyped(const std::string& account, const std::string& password) {
    return {account, ZunMD5(password), static_cast<int>(ZunCalcCharCount(password))};
}

LoginType StoredLoginType() {
    return static_cast<LoginType>(GetZunInt(setting::kLoginType, static_cast<int>(LoginType::Never)));
}

void StoreLoginType(LoginType type) {
    SetZunInt(setting::kLoginType, static_cast<int>(type));
}

void RememberTyped(const Named& named) {
    if (named.account != GetZunString(setting::kTypedAccount)) SetZunString(setting::kPasswordDigest, "");
    SetZunString(setting::kTypedAccount, named.account);
    SetZunInt(setting::kPasswordLength, named.passwordLength);
}

void AwaitRegistration(Named named) {
    pendingRegistration = std::move(named);
}

void AwaitBinding(Named named) {
    pendingBinding = std::move(named);
}

void DropPending() {
    pendingRegistration.reset();
    pendingBinding.reset();
}

void OnLoginAccepted() {
    // The account exists now: an automatic login after a lost link must not ask to register it again.
    if (g_GmAcc->Form() == LoginForm::Registration) g_GmAcc->SetForm(LoginForm::Password);

    const auto named = std::exchange(pendingRegistration, std::nullopt);
    // After a refused registration the player may have logged in as somebody else.
    if (named && g_GmAcc->Name() == CZunGmAcc::GenRealAcc(named->account) && g_GmAcc->Password() == named->digest) {
        Store(*named);
    }
}

void OnAccountNamed() {
    const auto named = std::exchange(pendingBinding, std::nullopt);
    if (!named) return;
    Store(*named);
    StoreLoginType(LoginType::Account);
    g_GmAcc->SetGmAccNm(CZunGmAcc::GenRealAcc(named->account));
    g_GmAcc->SetPassword(named->digest);
}

}  // namespace credentials

#pragma once

#include <string>

/// The named account that is remembered between launches. A new one is remembered only once the server has accepted
/// it: after a refusal the next launch must not try to log in with it.
namespace credentials {

struct Named {
    std::string account;  ///< As typed, without the channel's prefix.
    std::string digest;
    int passwordLength = 0;

    static Named FromTyped(const std::string& account, const std::string& password);
};

/// How the next launch logs in.
enum class LoginType { Never = -1, Guest, Account, QQ, WeChat, Weibo };
LoginType StoredLoginType();
void StoreLoginType(LoginType type);

/// For the login panel. The saved digest belongs to the saved name, and goes when that changes.
void RememberTyped(const Named& named);

void AwaitRegistration(Named named);
void AwaitBinding(Named named);
void DropPending();

/// The server has let the game account in.
void OnLoginAccepted();
/// The server says that the account is no guest.
void OnAccountNamed();

}  // namespace credentials

#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/account/AccountNames.h"
#include "protocol/wire/AccountRequests.h"

/// What a payment channel reports about an order.
struct CZnPayArg {
    std::string order;
    std::string account;
    std::string product;
    std::string extra;
    int price = 0;
    int count = 0;

    void Clear() { *this = {}; }
};

/// Who is logging in, on which server, and the way to the channel's login and payment. Main thread only.
class CZunGmAcc {
public:
    static constexpr int32_t CUR_ACC = 22;  ///< The account type.
    static constexpr int32_t CUR_AD = 22;   ///< The advertising channel.
    static constexpr const char* GM_CHANNEL = "ACC_KORVA";

    static void CreateGmAcc();
    static void DestroyGmAcc();
    static CZunGmAcc* GetGmAcc();

    /// The login name of a typed or channel account.
    static std::string GenRealAcc(const std::string& name) { return GetAccPrefix() + name; }

    const std::string& Name() const { return name_; }
    void SetGmAccNm(const std::string& name) { name_ = name; }
    /// Fills a message field with the name, always terminated.
    void NtfCpyAcc(std::span<char> field) const;

    /// The password's digest; empty for guest and channel logins.
    const std::string& Password() const { return password_; }
    void SetPassword(const std::string& digest) { password_ = digest; }

    const std::string& InviteCode() const { return invite_code_; }
    void SetInviteCode(const std::string& code) { invite_code_ = code; }

    LoginForm Form() const { return form_; }
    void SetForm(LoginForm form) { form_ = form; }

    const std::string& ServerName() const { return server_name_; }
    void SetServerName(const std::string& name) { server_name_ = name; }
    int32_t ServerId() const { return server_id_; }
    void SetServerId(int32_t id) { server_id_ = id; }

    /// Sent with the login request: -1 until a login has begun, then 0.
    int32_t LoginReserve() const { return login_reserve_; }

    /// Opens the channel's login, which answers through LoginCallback.
    void OnClickLogin();
    /// Logs in to the game server.
    void NtfAccLogin(const std::string& account, const std::string& password);
    void NtfLoginFailed(const std::string& text);
    /// Leaves the game server and the channel.
    void OnClickLogout();
    /// Leaves the game server only.
    void NtfLogout();
    void NtfReset();

    /// Hands a coin pack to the channel's payment. The outcome comes from the game server.
    void OnClickPay(int packId);
    std::string GenBillNo();
    /// The form that tells a payment service about the last bill.
    std::string PayReport(int priceInYuan) const;
    /// Reports the purchase under way to the test endpoint. False when there is none.
    bool OnPayTest();
    static void CallRPCPost(const std::string& host, uint16_t port, const std::string& text);
    void NtfPayFailed(const CZnPayArg& order, const std::string& text);

    // Steps that this channel's SDK does not need.
    void InitThirdPartSDK() {}
    void DestroyThirdPartSDK() {}

    // This channel has no social networks.
    void QQLogin() {}
    void WeChatLogin() {}
    void SinaLogin() {}
    void QQQuickLogin() {}
    void WeChatQuickLogin() {}
    void SinaQuickLogin() {}
    void QQShare(const std::string& /*picture*/) {}
    void WeChatShareToFri(const std::string& /*picture*/) {}
    void weChatShareToCircleFri(const std::string& /*picture*/) {}
    void SinaShare(const std::string& /*picture*/) {}

    // Not called by the game. On this channel payments and updates need no further step, and no social network is
    // installed.
    static std::string GenRealAccByChannel(const std::string& name, const std::string& channel) {
        return GetAccPrefixByChannel(channel) + name;
    }
    void NtfPaySuccess(const CZnPayArg&) {}
    void OnPostPay(const CZnPayArg&) {}
    void NtfCheckUpdateSuccess() {}
    void NtfCheckUpdateFailed() {}
    bool isWxInstalled() const { return false; }
    bool isWeiboInstalled() const { return false; }
    bool isQQInstalled() const { return false; }

private:
    static void OnLoginGameSvr();

    static constexpr int kNoPack = -1;
    static constexpr int32_t kNoLogin = -1;

    std::string name_;
    std::string password_;
    std::string invite_code_;
    LoginForm form_ = LoginForm::GuestOrChannel;
    int32_t login_reserve_ = kNoLogin;
    std::string server_name_;
    int32_t server_id_ = 0;
    std::string bill_;
    int pack_id_ = kNoPack;
};

extern CZunGmAcc* g_GmAcc;

/// The channel's login has succeeded. Any thread may call this; the game logs in during the next frame.
void LoginCallback(const std::string& channelAccount, const std::string& token);

#include "platform/analytics/Analytics.h"

#include "GavoUtil/Log.h"
#include "GavoUtil/text/Format.h"
#include "config/Deployment.h"
#include "engine/base/Utf8.h"
#include "platform/account/GameAccount.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/java/Device.h"
#include "platform/java/JavaMethods.h"

namespace {

constexpr size_t kMaxValueBytes = 1023;
constexpr int kAnonymousAccount = 0;

CZunGmAnaly g_analytics;

void GavoJniInitTalkingData(const std::string& appId, const std::string& channel) {
    ZunPrint(CZnLogLvl::Verbose, "---> JNI Call: start analytics, channel = %s\n", channel.c_str());
    CallJava(java::kStartAnalytics, {appId, channel});
}

}  // namespace

CZunGmAnaly* const g_GmAnaly = &g_analytics;

void CZunGmAnaly::InitGmAnaly() {
    *this = {};
    OnStart(g_deployment.analyticsAppId, CZunGmAcc::GM_CHANNEL);
}

void CZunGmAnaly::OnStart(const std::string& appId, const std::string& channel) {
    GavoJniInitTalkingData(appId, channel);
    analytics_sdk::Start(channel);
    ZunPrint(CZnLogLvl::Info, "\n");
    ZunPrint(CZnLogLvl::Info, "---> next call GetCurCity() \n");
    ZunPrint(CZnLogLvl::Info, "---> myCity: ID = %s\n", GetCurCity().c_str());
}

void CZunGmAnaly::OnKill() {
    analytics_sdk::Stop();
}

void CZunGmAnaly::NtfOnEvent(std::string_view event, std::string_view key, const char* format, ...) {
    va_list values;
    va_start(values, format);
    Store(key, format, values);
    va_end(values);
    NtfSendEvn(event);
}

void CZunGmAnaly::NtfAddEvnArg(std::string_view key, const char* format, ...) {
    va_list values;
    va_start(values, format);
    Store(key, format, values);
    va_end(values);
}

void CZunGmAnaly::Store(std::string_view key, const char* format, va_list values) {
    if (!key.empty())
        arguments_[std::string(key)] = engine::utf8::cutToBytes(FormatList(format, values), kMaxValueBytes);
}

void CZunGmAnaly::NtfSendEvn(std::string_view event) {
    analytics_sdk::Event(event, arguments_.empty() ? nullptr : &arguments_);
}

void CZunGmAnaly::SetAccount(const std::string& id) {
    account_ = id;
    analytics_sdk::SetAccount(id);
}

void CZunGmAnaly::SetNickName(const std::string& nickname) {
    SetAccountValue("name", nickname);
    SetAccountType(kAnonymousAccount);
}

void CZunGmAnaly::SetAccountValue(const std::string& field, const std::string& value) {
    if (account_) analytics_sdk::SetAccountValue(*account_, field, value);
}

void CZunGmAnaly::NtfPay(const std::string& order, const std::string& product, int priceInFen, int coins) {
    analytics_sdk::ChargeRequest(order, product, priceInFen / 100.0, "CNY", coins, CZunGmAcc::GM_CHANNEL);
}

void CZunGmAnaly::NtfPaySuc(const std::string& order) {
    analytics_sdk::ChargeSuccess(order);
}

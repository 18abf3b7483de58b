#include "platform/account/AccountNames.h"

#include <cstdlib>

#include "GavoUtil/Settings.h"
#include "GavoUtil/text/Format.h"
#include "platform/account/GameAccount.h"
#include "platform/analytics/AnalyticsSdk.h"

std::string GetAccPrefix() {
    return Format("%02d.", CZunGmAcc::CUR_ACC);
}

std::string GetAccPrefixByChannel(const std::string& channel) {
    constexpr size_t kMaxBytes = 63;
    return channel.substr(0, kMaxBytes);
}

std::string ZunGenAccount() {
    std::string guest = GetZunString(setting::kGuestAccount);
    if (guest.empty()) {
        guest = ZunGenDeviceID();
        SetZunString(setting::kGuestAccount, guest);
    }
    return GetAccPrefix() + guest;
}

std::string ZunGenDeviceID() {
    constexpr int kLowest = 10'000;
    constexpr int kHighest = 90'000;
    const std::string id = analytics_sdk::DeviceId();
    return id.empty() ? Format("ID%d", kLowest + static_cast<int>(lrand48() % (kHighest - kLowest + 1))) : id;
}

// The game account's purchases.

#include <cstdlib>

#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Strings.h"
#include "config/Lookups.h"
#include "engine/base/Clock.h"
#include "platform/account/GameAccount.h"
#include "platform/java/JavaMethods.h"

namespace {

constexpr int64_t kFenPerYuan = 100;

}  // namespace

void CZunGmAcc::OnClickPay(int packId) {
    const CZnGemExch* pack = GetGemExchCfg(packId);
    if (!pack) return;
    pack_id_ = packId;
    const auto priceInFen = static_cast<int32_t>(pack->price * kFenPerYuan);
    CallJava(java::kPay, {GenBillNo(), name_, Format("%dcoin", pack->gems), priceInFen, packId});
}

std::string CZunGmAcc::GenBillNo() {
    constexpr int kSeries = 0;
    const auto now = static_cast<long>(engine::clock::wallSeconds());
    const auto random = static_cast<int>(lrand48() % 1'000'000);
    bill_ = Format("%02d%ld%06d_%d_%d_%d_%d", kSeries, now, random, pack_id_, CUR_ACC, CUR_AD, server_id_);
    return bill_;
}

std::string CZunGmAcc::PayReport(int priceInYuan) const {
    return "AcNm=" + g_URLEncode(name_) + "&Bill=" + bill_ + "&Ordr=" + bill_ + "&Pay=" + std::to_string(priceInYuan);
}

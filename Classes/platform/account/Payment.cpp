// The game account's purchases.

#include <cstdlib>

#include "GavoUtil/Log.h"
#include "GavoUtil/WebDelegate.h"
#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"
#include "GavoUtil/text/Strings.h"
#include "config/Deployment.h"
#include "config/Lookups.h"
#include "engine/base/Clock.h"
#include "net/PostThread.h"
#include "platform/account/GameAccount.h"
#include "platform/java/JavaMethods.h"
#include "protocol/client/ShopSenders.h"
#include "stage/prompts/MessageBox.h"

namespace {

constexpr int64_t kFenPerYuan = 100;

/// The account type whose test purchases the game server takes itself.
constexpr int32_t kInHouseAccount = 1;

}  // namespace

void CZunGmAcc::OnClickPay(int packId) {
    const CZnGemExch* pack = GetGemExchCfg(packId);
    if (!pack) return;
    // The payment carries the price in fen as an int: a price that it cannot carry is not asked for at all, rather
    // than a wrapped-round one.
    const int64_t priceInFen = pack->price * kFenPerYuan;
    if (priceInFen != NearestInt32(priceInFen)) {
        ZunPrint(CZnLogLvl::Error, "pack %d costs more than a payment can carry: %d", packId, pack->price);
        return;
    }
    pack_id_ = packId;
    CallJava(java::kPay, {GenBillNo(), name_, Format("%dcoin", pack->gems), static_cast<int32_t>(priceInFen), packId});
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

void CZunGmAcc::NtfPayFailed(const CZnPayArg& /*order*/, const std::string& text) {
    ZunShowMsgBoxA("支付失败", text, BoxStyle::OneButton)->SetBtnTextA(BoxButton::Middle, "确定");
}

bool CZunGmAcc::OnPayTest() {
    const CZnGemExch* pack = GetGemExchCfg(pack_id_);
    if (!pack) return false;
    if (CUR_ACC == kInHouseAccount) {
        CZnCSPay::PostToSever(pack_id_);
    } else {
        CallRPCPost(g_deployment.payPostHost, g_deployment.payPostPort, PayReport(pack->price));
    }
    return true;
}

void CZunGmAcc::CallRPCPost(const std::string& host, uint16_t port, const std::string& text) {
    zun_rpc_post(host, port, text);
}

void WebDelegate::IOSPay_Purchase(const std::string& url, std::string_view /*receipt*/) {
    constexpr int kPriceInYuan = 6;
    const std::string bill = g_GmAcc->GenBillNo();
    EngineLog("Account:%s  Bill:%s", g_GmAcc->Name().c_str(), bill.c_str());
    HttpPostRequest(url, g_GmAcc->PayReport(kPriceInYuan), {WebDelegateData::Type::StoreReceipt, {}});
}

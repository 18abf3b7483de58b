// The senders that draw on the game account or the viewed profile.

#include "protocol/client/AccountSenders.h"

#include "GavoUtil/Clock.h"
#include "model/store/ViewedProfile.h"
#include "platform/account/GameAccount.h"

namespace {

LoginRecord MakeLoginRecord() {
    return {.reserve = g_GmAcc->LoginReserve(),
            .form = g_GmAcc->Form(),
            .platformId = GetMyPlateID(),
            .protocolVersion = GetSvrVer(),
            .accountType = CZunGmAcc::CUR_ACC,
            .adChannel = CZunGmAcc::CUR_AD,
            .account = g_GmAcc->Name(),
            .passwordDigest = g_GmAcc->Password(),
            .invitationCode = g_GmAcc->InviteCode()};
}

}  // namespace

void CZnCSLgnAcc::PostToSever() {
    Post({MakeLoginRecord()});
}

void CZnCSLogin::PostToSever() {
    Post({MakeLoginRecord()});
}

void CZnCSRole::PostToSever(std::string_view nickname, std::string_view signature, int iconId, int sexId) {
    Post({.protocolVersion = GetSvrVer(),
          .sex = sexId > 0,
          .iconId = iconId,
          .accountType = CZunGmAcc::CUR_ACC,
          .adChannel = CZunGmAcc::CUR_AD,
          .account = g_GmAcc->Name(),
          .nickname = nickname,
          .signature = signature});
}

void CZnCSAccMdy::PostToSever(std::string_view name, std::string_view passwordDigest) {
    Post({.account = CZunGmAcc::GenRealAcc(std::string(name)), .passwordDigest = passwordDigest});
}

bool CZnCSView::PostToSever(int accountId) {
    static int64_t lastRequestTime = 0;
    if (accountId <= 0) return false;
    // Within the second of the last request the held profile is fresh enough; a clock set back asks again.
    if (accountId == g_ViewDT->accountId && GetCurTM() == lastRequestTime) return true;
    lastRequestTime = GetCurTM();
    Post({accountId});
    return false;
}

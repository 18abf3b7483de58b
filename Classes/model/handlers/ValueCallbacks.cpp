// What follows when the server changes one of the own player's values. These reach up into the stage and the screens.

#include "GavoUtil/Clock.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "model/player/Player.h"
#include "model/player/ValueWatch.h"
#include "platform/account/Credentials.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/lobby/profile/AvatarChoice.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/table/manager/TableManager.h"
#include "stage/Screens.h"

namespace {

void NtfRefGemsEtc(CZnVType, int64_t) {
    if (g_stage) g_stage->UpdateDynamic();
}

void NtfRefAntiReturn(CZnVType, int64_t) {
    if (g_stage) g_stage->UpdateAntiReturn();
}

void NtfRefMyIcon(CZnVType, int64_t) {
    for (CZunLyrBtm* bar : CZunLyrBtm::All()) bar->RefIcon();
    if (auto* choice = CZunLyrSelIcon::Find()) choice->SetHeadIcon();
    if (auto* card = CZunLyrUserInfo::Find()) card->RefMyIcon();
}

void NtfRefMyCrdFace(CZnVType, int64_t) {
    if (auto* manager = FindTableManager()) manager->RefFourColorCrd();
}

void NtfRefLocalTM(CZnVType, int64_t serverTime) {
    RefSCTmDif(serverTime);
}

/// The channel's photo of the player can be filed only now that his account id is known.
void NtfRefAccId(CZnVType, int64_t) {
    const std::string url = GetZunString(setting::kAvatarUrl);
    if (url.empty() || !g_stage) return;
    EngineLog("insert avatar url");
    g_stage->UpdateAvatarUrl(GetMasterID(), url);
}

void NtfRefBindBtn(CZnVType, int64_t) {
    if (auto* hall = CZunLyrMain::Find()) hall->Bar().RefBindBtn();
    if (g_pSelf->NoFlag(CAcf::Guest)) credentials::OnAccountNamed();
}

}  // namespace

void RegAllPropDTProc() {
    RegZunPropDTProc(CZnVType::Coins, NtfRefGemsEtc);
    RegZunPropDTProc(CZnVType::AccountId, NtfRefAccId);
    RegZunPropDTProc(CZnVType::AccountFlags, NtfRefBindBtn);
    RegZunPropDTProc(CZnVType::FantasyBeans, NtfRefAntiReturn);
    RegZunPropDTProc(CZnVType::HeadIcon, NtfRefMyIcon);
    RegZunPropDTProc(CZnVType::CardFace, NtfRefMyCrdFace);
    RegZunPropDTProc(CZnVType::CardBack, NtfRefMyCrdFace);
    RegZunPropDTProc(CZnVType::ServerTime, NtfRefLocalTM);
}

// The one file of the stage that looks up to the screens and the game's states.

#include "GavoUtil/Log.h"
#include "config/TableMng.h"
#include "model/flow/GameStates.h"
#include "model/flow/Machine.h"
#include "model/store/DataStore.h"
#include "net/Connection.h"
#include "protocol/client/AccountSenders.h"
#include "screens/community/chat/WorldChat.h"
#include "screens/community/share/Share.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/login/Login.h"
#include "screens/shop/store/Store.h"
#include "screens/table/manager/TableManager.h"
#include "stage/Screens.h"
#include "stage/Stage.h"

// The machine takes ownership of the states. start_game asks for CZunGmIdle by its name, so the
// states have to be registered before it runs.
void CZunStage::RegisterStates() {
    machine_->reg_state(std::make_unique<CZunGmIdle>());
    machine_->reg_state(std::make_unique<CZunGmLogin>());
    machine_->reg_state(std::make_unique<CZunGmRole>());
    machine_->reg_state(std::make_unique<CZunGmMain>());
}

CZunTableMng* CZunStage::GetTableLyrMng() const {
    return GetLayer<CZunTableMng>(StageTag::Tables);
}

void CZunStage::ShowChampOver(const CZnChmpEnd& result) {
    CZunLyrShare::createJBS(result);
}

void CZunStage::UpdateMailNum() {
    for (CZunLyrBtm* bar : CZunLyrBtm::All()) bar->RefMailNum();
}

void CZunStage::UpdateOffChatNum() {
    for (CZunLyrBtm* bar : CZunLyrBtm::All()) bar->RefChatNum();
}

void CZunStage::ShowBackTableBTN(bool show) {
    // Without a hall the call does nothing, and the wish is not remembered for a hall that opens
    // later.
    if (auto* hall = CZunLyrMain::Find()) hall->ShowHasTableFlag(show);
}

void CZunStage::ResetLoginScreen() {
    if (auto* login = CZunLyrLgn::Find()) login->ResetLyrLgn();
}

void CZunStage::OpenRechargePage() {
    // A store in its exit animation does not count as open, so in that case a new one is created
    // on the recharge page.
    if (auto* store = FindOpenScreen<CZunLyrStore>(StageTag::Store)) return store->ShowLayer(CStoreTag::Recharge);
    CZunLyrStore::create(CStoreTag::Recharge);
}

void ClearGameData() {
    ClearChatLst();
    // Saving comes before ClearMng, so that the history is written while the data is still there.
    g_pDTMng->SaveTableHis();
    g_pDTMng->ClearMng();
    g_TableMng->ClearSome();
    g_pDTMng->history = {};
    if (g_GmNet2) {
        // Often a repeat: ShowNetErMsg and RecvSvrShutdown have already dropped the connection
        // when the button of their box leads here.
        g_GmNet2->ClearState();
        g_GmNet2->NtfDisconnect(false);
    }

    g_stage->ShowRollText(false);
    g_stage->ResetRoll();
    // Makes the first AutoBackToTable after the next login go back to the table again.
    g_stage->auto_back_ = true;
    ZunPrint(CZnLogLvl::Info, "ClearGameData trans_to login");
    // The switch waits for the machine's next step, so the caller's remaining lines still run in
    // the old state.
    g_stage->trans_to(CZunGmLogin());
}

void NtfReturnToLogin() {
    // The request is with the system when this returns, and closing the socket does not take it back.
    CZnCSLgout::PostToSever();
    ClearGameData();
}

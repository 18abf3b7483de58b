// What happens as the game enters and leaves each state. These reach up into the stage and the screens.

#include "model/flow/GameStates.h"

#include "GavoUtil/BuildSwitches.h"
#include "GavoUtil/Clock.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "config/TableMng.h"
#include "model/flow/Machine.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "platform/account/Credentials.h"
#include "platform/account/GameAccount.h"
#include "platform/update/UpdateEngine.h"
#include "protocol/client/AccountSenders.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/login/Login.h"
#include "screens/login/Role.h"
#include "screens/login/Splash.h"
#include "stage/Screens.h"

void CZunGmIdle::enter_state() {
    g_in_gm = false;
    clear_load();
    g_stage->LockTouch();
    CZunLyrStart::create();
}

void CZunGmLogin::enter_state() {
    g_in_gm = false;
    g_pSelf->DefaultMenber();
    credentials::DropPending();
    CZunLyrLgn::create();
    if (IsOnLocalRes()) {
        g_TableMng->load_tables();
    } else {
        CZnUpdateEngine* update = CZnUpdateEngine::create();
        g_stage->PushLayer(update, StageTag::Update);
        update->TryUpdate();
    }
}

void CZunGmLogin::exit_state() {
    NtfEndWait();
    if (auto* login = CZunLyrLgn::Find()) login->BtnMoveIn();
}

void CZunGmLogin::re_enter_state() {
    if (auto* login = CZunLyrLgn::Find()) login->ResetLyrLgn();
}

void CZunGmRole::enter_state() {
    EngineLog("CZunGmRole::enter_state");
    credentials::OnLoginAccepted();
    CZunLyrRole::create();
    if (auto* login = CZunLyrLgn::Find()) login->CloseAccountPanel();
}

void CZunGmRole::exit_state() {
    marked_ = false;
    NtfEndWait();
}

void CZunGmRole::copy_evn(const CZunState& prototype) {
    if (const auto* role = dynamic_cast<const CZunGmRole*>(&prototype)) marked_ = role->marked_;
}

void CZunGmMain::enter_state() {
    g_in_gm = true;
    credentials::OnLoginAccepted();
    g_TableMng->load_tables();
    g_GmAnaly->SetAccount(g_GmAcc->Name());
    g_GmAnaly->SetGameServer(g_GmAcc->ServerName());
    g_GmAnaly->SetNickName(g_pSelf->nickname);
    g_pDTMng->LoadTableHis();
    // A lost link leads to the login without a logout, so the chat may still be another account's.
    g_pDTMng->chat.remove_if([](const CZnChatFLV& line) { return !line.Involves(GetMasterID()); });
    SendInitReqMsg();
    CZunLyrMain::create();
    g_stage->ShowRollText(true);
}

void CZunGmMain::exit_state() {
    EngineLog("CZunGmMain::exit_state");
    g_in_gm = false;
    ClearSCTmDif();
    g_stage->PopAllLyr();
}

bool CZunGmMain::react_event(const IZunEvent& event) {
    const auto* wakeup = dynamic_cast<const CEvnWakeup*>(&event);
    if (!wakeup) return event.Is<CEvnUpdate>();
    CZnCSReqDT::PostToSever(DataSet::WakeUp);
    // The hall asks for its data once, and a lost link may have swallowed the answer: it is asked for again.
    if (wakeup->linkRestored && FindOpenScreen<CZunLyrMain>(StageTag::Hall)) SendInitReqMsg();
    return true;
}

void NtfLoginLyr() {
    if (GetZunBool(setting::kSkipStory, true)) g_stage->trans_to(CZunGmLogin());
}

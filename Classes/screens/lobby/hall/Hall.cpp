/*
 * Builds the main hall and directs its three panels: the top list, the mode buttons and the bottom
 * bar. Entering gives the touches back after a second and may open the tutorial or the login
 * calendar. MoveOutLBR sends the panels away for another screen, NtfExecute calls them back, and
 * NtfExitScene takes the hall down. These methods use the panel pointers unchecked, so AddPanels
 * must have run before them.
 */
#include "screens/lobby/hall/Hall.h"

#include "GavoUtil/Settings.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "platform/account/GameAccount.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/hall/Decoration.h"
#include "screens/lobby/hall/Hostess.h"
#include "screens/lobby/hall/ModePanel.h"
#include "screens/lobby/hall/TopList.h"
#include "screens/shop/rewards/LoginCalendar.h"
#include "screens/table/history/HistoryList.h"
#include "screens/table/manager/TableManager.h"
#include "screens/tutorial/Welcome.h"

namespace {

// The bar's rectangle reaches under the other panels, and the hostess stands behind everything.
constexpr int kBarPriority = 1;
constexpr int kHostessPriority = 2;

void OnClickJoin(CZunButton* button) {
    CZnCSQuik::PostToSever(JoinKind::BackToTable);
    // Hiding the button keeps the request from being sent twice. ShowHasTableFlag makes a new one
    // when the offer is renewed.
    button->setVisible(false);
    g_GmAnaly->NtfOnEvent("点击返回牌局");
}

/// A password that has led into the hall is the right one.
void RememberPassword() {
    // For a guest, or with an empty password, the stored setting stays as it was.
    if (g_pSelf->HasFlag(CAcf::Guest) || g_GmAcc->Password().empty()) return;
    SetZunString(setting::kPasswordDigest, g_GmAcc->Password());
}

}  // namespace

void SendInitReqMsg() {
    g_pDTMng->DropStaleChat(GetMasterID());
    CZnCSReqDT::PostToSever(DataSet::Initial);
}

CZunLyrMain* CZunLyrMain::create() {
    g_stage->PopIfNot(FindOpenScreen<CZunLyrMain>(StageTag::Hall));
    return OpenScreen<CZunLyrMain>(StageTag::Hall);
}

CZunLyrMain* CZunLyrMain::Find() {
    return FindScreen<CZunLyrMain>(StageTag::Hall);
}

bool CZunLyrMain::init() {
    NtfPlayBkgMusic("Sound/login.mp3");
    DecorateHall(*this);
    AddHostess();
    AddPanels();
    ShowHasTableFlag(!g_pDTMng->runningTables.empty());
    RememberPassword();
    return true;
}

void CZunLyrMain::AddHostess() {
    Hostess* hostess = Add(engine::create<Hostess>()).Z(8);
    const Size figure = hostess->FigureSize();
    // The touch area is a button of its own, as large as the figure. Its z is as high as the
    // bar's, so its priority, not its depth, makes it yield to the panels.
    Add(Button(figure))
        .At((width() - figure.width) / 2 - 24, 0)
        .Z(100)
        .Priority(kHostessPriority)
        .OnTap({hostess, &Hostess::OnClickWoman});
}

// The bar and the mode panel start their flights in their own init. The top list begins left of
// the screen, with its right edge at x 0.
void CZunLyrMain::AddPanels() {
    top_list_ = Add(CZunLyrLeft::create()).At(0, 150, anchor::kLowerRight).Z(100).Tag(kTopList);
    top_list_->NtfEnterScene();
    bar_ = Add(CZunLyrBtm::create()).Z(100).Tag(kBar).Priority(kBarPriority);
    bar_->NtfEnterScene();
    modes_ = Add(CZunLyrRight::create()).At(width() + 8, 121, anchor::kLowerRight).Z(105).Tag(kModes);
}

void CZunLyrMain::ShowHasTableFlag(bool show) {
    // Removing the old button first lets this be called repeatedly without piling up buttons.
    removeChildByTag(kContinueButton);
    if (!show) return;
    CZunButton* button =
        Add(Button(Size(152, 101))).At(454, 125).Z(100).Tag(kContinueButton).Grows().OnTap(OnClickJoin);
    button->Add(Animation("jixupaiju")).Z(10);
}

void CZunLyrMain::NtfEnterScene() {
    CZunLayer::NtfEnterScene();
    after(1, {this, &CZunLyrMain::OnFadeInOver});
    after(1, {this, &CZunLyrMain::ShowContinueLogin});
}

void CZunLyrMain::OnFadeInOver() {
    g_stage->UnlockTouch();
    UnLockThis();
}

// Opens at most one screen: a pending tutorial goes before the login calendar, and the calendar is
// left out once the daily reward is taken.
void CZunLyrMain::ShowContinueLogin() {
    if (g_pSelf->HasFlag(CAcf::TutorialPending)) {
        CGavoHelpMain::create();
        return;
    }
    if (g_pSelf->HasFlag(CAcf::DailyRewardTaken)) return;
    AutoLock();
    CZunLyrContinueLogin::create();
}

void CZunLyrMain::NtfExitScene() {
    // A second call during the exit would start it all over.
    if (IsClosing()) return;
    stopAllActions();
    // Drops an unlock still due from LockFor, so the hall does not take touches again on its way
    // out.
    unschedule(&CZunLyrMain::UnLockThis);
    // The hall may go before its entrance has given the touches back, as when the player is led straight to a table.
    g_stage->UnlockTouch();
    // The hall outlasts the 0.2 seconds in which the bar and the mode panel slide away.
    ExitWith(act::delay(0.3f));
    top_list_->NtfExitScene();
    bar_->NtfExitScene();
    modes_->NtfExitScene();
}

// The block lifts by itself, so the hall becomes usable again even if no other screen follows.
void CZunLyrMain::LockFor(float seconds) {
    SetBlocked(true);
    scheduleOnce(&CZunLyrMain::UnLockThis, seconds);
}

// Blocks for two seconds, as the next screen follows after one; taps in between find the hall
// shut.
void CZunLyrMain::MoveOutLBR() {
    LockFor(2);
    modes_->BtnMoveIn();
    bar_->BtnMoveIn();
    top_list_->MoveOut();
}

void CZunLyrMain::NtfExecute() {
    modes_->NtfExecute();
    bar_->NtfExecute();
    top_list_->NtfExecute();
    LockFor(1);
}

void CZunLyrMain::NtfMoveOffLB() {
    MoveOutLBR();
    after(1, {this, &CZunLyrMain::OnShowTableMng});
}

void CZunLyrMain::OnShowTableMng() {
    // The wait ends first, as it has to end whether or not a table is still open.
    NtfEndWait();
    auto* tables = FindOpenScreen<CZunTableMng>(StageTag::Tables);
    if (!tables) return NtfExecute();  // the table has closed while the hall was making way
    g_stage->PopAllIfNot(tables);
    tables->NtfEnterScene2();
}

void CZunLyrMain::OnClickPokerHis() {
    CZunLyrHisList::create();
}

void CZunLyrMain::RefDynamicValue() {
    bar_->UpdateData();
}

void CZunLyrMain::RefAntiReturn() {
    bar_->RefAntiReturn();
}

// Where the bottom bar's buttons lead.

#include "screens/Screen.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/mail/Mail.h"
#include "screens/community/ranks/RankLists.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/lobby/settings/SettingsMenu.h"
#include "screens/login/account/NewAccount.h"
#include "screens/shop/rewards/Activities.h"
#include "screens/shop/rewards/LuckyDraw.h"
#include "screens/shop/store/Store.h"
#include "screens/shop/tasks/Tasks.h"

// The next screen is blocked while it pops in, and a second tap would fall through to the bar.
void CZunLyrBtm::Leave(std::string_view event) {
    // The lock comes before the event, and the handlers call Leave before they create their
    // screen, so that the bar is already shut while the new screen is being built. A handler that
    // created its screen first would leave that moment open.
    AutoLock();
    g_GmAnaly->NtfOnEvent(event);
}

void CZunLyrBtm::OnClickPir() {
    Leave("点主头像");
    CZunLyrUserInfo::createMyself();
}

// Does without Leave, so neither the lock nor an event goes with it.
void CZunLyrBtm::OnClickRegist() {
    CZunBindAcc::create();
}

void CZunLyrBtm::OnClickStore() {
    Leave("点主商城");
    CZunLyrStore::create(CStoreTag::Recharge);
}

void CZunLyrBtm::OnClickPaiH() {
    Leave("点主排行");
    CZunLyrRankList::create(CRankTag::Wealth);
}

void CZunLyrBtm::OnClickFri() {
    Leave("点主好友");
    CZunLyrAddFriend::create();
}

void CZunLyrBtm::OnClickAct() {
    Leave("点主活动");
    CZunLyrActivities::create();
}

void CZunLyrBtm::OnClickMail() {
    Leave("点主信箱");
    CZunLyrMail::create();
}

void CZunLyrBtm::OnClickINI() {
    Leave("点主设置");
    CZunLyrPlaySet::create();
}

void CZunLyrBtm::OnClickRen() {
    Leave("点主任务");
    CZunLyrTask::create();
}

void CZunLyrBtm::OnClickLin() {
    // Takes the lock directly, because Leave would also report an event and this button has none.
    AutoLock();
    CZunLyrCutGavo::create();
}

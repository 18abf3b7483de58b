// The one file of the platform that looks up to the screens.

#include "GavoUtil/BuildSwitches.h"
#include "platform/account/GameAccount.h"
#include "platform/update/UpdateEngine.h"
#include "screens/login/Login.h"

void CZunGmAcc::OnLoginGameSvr() {
    if (auto* login = CZunLyrLgn::Find()) login->DoLoginGame();
}

void CZnUpdateEngine::ContinueLogin(bool updateUnfinished) {
    CZunLyrLgn* login = CZunLyrLgn::Find();
    if (!login) return;
    if (updateUnfinished) {
        login->ShowNoticeLayer();
    } else if (IsOnAutoLogin()) {
        login->QuickLogin();
    }
}

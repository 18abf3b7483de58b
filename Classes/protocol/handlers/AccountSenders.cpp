// The senders that draw on the game account or the viewed profile.

#include "protocol/client/AccountSenders.h"

#include "GavoUtil/Clock.h"
#include "model/store/ViewedProfile.h"

bool CZnCSView::PostToSever(int accountId) {
    static int64_t lastRequestTime = 0;
    if (accountId <= 0) return false;
    if (accountId == g_ViewDT->accountId && GetCurTM() <= lastRequestTime) return true;
    lastRequestTime = GetCurTM();
    Post({accountId});
    return false;
}

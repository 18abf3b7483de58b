#include "screens/lobby/profile/ViewPlayer.h"

#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/lobby/profile/PlayerCard.h"

void ViewPlayer(int accountId) {
    if (accountId == GetMasterID()) {
        CZunLyrUserInfo::createMyself();
    } else if (CZnCSView::PostToSever(accountId)) {
        NtfShowViewInfo(accountId);
    }
}

void NtfShowViewInfo(int /*accountId*/) {
    CZunLyrUserInfo::createOthers();
}

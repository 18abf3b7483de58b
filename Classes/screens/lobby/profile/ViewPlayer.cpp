/*
 * Decides where a requested profile ends up. The player's own card needs no request; for another
 * player, a true result from the request means that g_ViewDT can be shown at once.
 */
#include "screens/lobby/profile/ViewPlayer.h"

#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/friends/FriendsPanel.h"
#include "screens/community/share/Share.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "stage/Screens.h"

void ViewPlayer(int accountId) {
    if (accountId == GetMasterID()) {
        CZunLyrUserInfo::createMyself();
    } else if (CZnCSView::PostToSever(accountId)) {
        NtfShowViewInfo(accountId);
    }
}

void NtfShowViewInfo(int /*accountId*/) {
    // The friends panel comes before the share screen, and a plain card is the last resort.
    if (CZunLyrVisitFri* friends = CZunLyrAddFriend::FindPanel()) {
        if (friends->WantsPlayerCard()) CZunLyrUserInfo::createOthers();
        friends->OnProfile();
    } else if (auto* share = FindOpenScreen<CZunLyrShare>(StageTag::Share)) {
        share->InitOtherCrd();
    } else {
        CZunLyrUserInfo::createOthers();
    }
}

/*
 * Shows the answer to a player search and leads from a touched row to a conversation or to the
 * operations popup. A touch notes which of the two is wanted and then asks for the profile;
 * OnProfile finishes the job. The friends panel does the actual work of both, and it is looked up
 * anew at each use because it may be absent.
 */
#include "screens/community/friends/SearchResults.h"

#include "GavoCtrl/scroll/View.h"
#include "model/store/ViewedProfile.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/wire/CommunityMessages.h"
#include "screens/Screen.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/friends/FriendsPanel.h"
#include "screens/community/friends/PlayerRow.h"

void NtfRecvfnd(const std::vector<CZnfndDT>& players) {
    NtfEndWait();
    // The results have no back button of their own, so they must not outlive the screen that closes them.
    if (FindOpenScreen<CZunLyrAddFriend>(StageTag::Friends)) CZunLyrfndResult::create()->ShowfndResult(players);
}

CZunLyrfndResult* CZunLyrfndResult::create() {
    return OpenScreen<CZunLyrfndResult>(StageTag::SearchResults);
}

bool CZunLyrfndResult::init() {
    setSize({354, 402});
    setPosition(105, 57);
    Add(Picture("SmallImg/bkg_friend_left.png")).CornerAt(0, 0);
    list_ = Add(CZunView::create({340, 390})).At(10, 5);
    return true;
}

void CZunLyrfndResult::ShowfndResult(const std::vector<CZnfndDT>& players) {
    if (CZunLyrVisitFri* panel = CZunLyrAddFriend::FindPanel()) panel->CloseChat();
    list_->ResetView();
    for (const CZnfndDT& player : players) {
        // The handlers run long after this loop, when the vector may be gone, so they capture the
        // id by value and not the player.
        const int id = player.accountId;
        CZunCell* row = MakePlayerRow({.accountId = id,
                                       .iconId = player.iconId,
                                       .selectedGround = "BtnImg/btn_friendlist02.png",
                                       .buttonX = 260,
                                       .onTouch = {this, [this, id] { OnClickItem(id); }},
                                       .onButton = {this, [this, id] { OnClickPoBox(id); }}});
        row->Add(BoxedText(player.nickname.View(), 24, {180, 48})).At(80, row->height() / 2, anchor::kLeft).Z(3);
        list_->AddViewCell(row);
    }
    list_->NtfLayoutCell2();
}

void CZunLyrfndResult::AskForProfile(int accountId, bool forPopup) {
    // Set before the request, because OnProfile reads it and may run inside this very call, when
    // PostToSever returns true.
    wants_popup_ = forPopup;
    if (CZnCSView::PostToSever(accountId)) OnProfile();
}

void CZunLyrfndResult::OnProfile() {
    // The popup's id comes from the viewed profile, not from the touched row.
    wants_popup_ ? MessageBoxList(g_ViewDT->accountId) : OnClickChat();
}

void CZunLyrfndResult::MessageBoxList(int accountId) {
    if (CZunLyrVisitFri* panel = CZunLyrAddFriend::FindPanel()) panel->MessBoxList(accountId);
}

void CZunLyrfndResult::OnClickChat() {
    if (CZunLyrVisitFri* panel = CZunLyrAddFriend::FindPanel()) panel->InitChatList();
}

#include "screens/community/friends/PlayerPopup.h"

#include "GavoCtrl/helpers/Fit.h"
#include "model/store/DataStore.h"
#include "protocol/client/CommunitySenders.h"
#include "screens/Screen.h"
#include "screens/community/SmallAvatar.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/friends/FriendsPanel.h"
#include "screens/community/rooms/WatchList.h"
#include "screens/lobby/profile/ViewPlayer.h"
#include "screens/shop/gift/FriendGift.h"

bool CZunLyrOperationFrame::init() {
    AddGround();
    AddProfile();
    AddOperation("个人信息", 300, &CZunLyrOperationFrame::ShowCard);
    AddOperation("发送消息", 230, &CZunLyrOperationFrame::Write);
    AddOperation("赠送礼物", 160, &CZunLyrOperationFrame::SendGift);
    AddOperation("前往旁观", 90, &CZunLyrOperationFrame::FindTables);
    if (g_pDTMng->Hasfrnd(account_id_)) {
        AddOperation("删除好友", 20, &CZunLyrOperationFrame::RemoveFriend);
    } else {
        AddOperation("添加好友", 20, &CZunLyrOperationFrame::AddFriend);
    }
    return true;
}

void CZunLyrOperationFrame::AddProfile() {
    const CZnViewDT& player = *g_ViewDT;
    account_id_ = player.accountId;  // The buttons act on the player who is shown.
    Add(SmallAvatar(player.iconId)).At(15, 370);
    // Fitted to our 22-point text: the name lines up with the lines below it and ends before the popup's edge, the
    // gender icon follows it at its height, and the coin icon and amount stand level between the name and the id.
    Node* name = Add(PlainText(player.nickname, 22)).At(95, 423, anchor::kLeft);
    ShrinkToWidth(name, 156);
    Add(Picture(GetXingBieImg(player.accountFlags))).CornerAt(name->bounds().right() + 2, 411).Scale(0.8f);
    Add(Picture("ImgIcon/imgIcon1.png")).CornerAt(93, 382).Scale(0.6f);
    Add(AddNumImg(player.coins, DigitStyle::Coins)).At(123, 384);
    Add(PlainText("ID:", 22)).CornerAt(95, 355);
    Add(PlainText(std::to_string(player.accountId), 22)).CornerAt(130, 355);
}

void CZunLyrOperationFrame::AddOperation(std::string_view caption, float y, Operation operation) {
    Add(Button("BtnImg/btn_friend_age01.png", "BtnImg/btn_friend_age02.png"))
        .At(12, y)
        .Caption(caption)
        .OnClick([this, operation] {
            Close();
            (this->*operation)();
        });
}

void CZunLyrOperationFrame::ShowCard() {
    wants_player_card_ = true;
    NtfShowViewInfo(account_id_);
}

void CZunLyrOperationFrame::Write() {
    if (CZunLyrVisitFri* panel = CZunLyrAddFriend::FindPanel()) panel->InitChatList();
}

void CZunLyrOperationFrame::SendGift() {
    CZunLyrfndGift::create(account_id_);
}

void CZunLyrOperationFrame::FindTables() {
    AskForTablesOf(account_id_);
}

void CZunLyrOperationFrame::AddFriend() {
    CZnCSfrndOp::PostToSever(FriendOp::Add, account_id_);
}

void CZunLyrOperationFrame::RemoveFriend() {
    CZnCSfrndOp::PostToSever(FriendOp::Remove, account_id_);
}

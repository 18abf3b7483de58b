// The player card's buttons, and where they lead.

#include "GavoCtrl/Fittings.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "model/store/ViewedProfile.h"
#include "platform/account/GameAccount.h"
#include "protocol/client/CommunitySenders.h"
#include "screens/Screen.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/friends/Spares.h"
#include "screens/community/rooms/WatchList.h"
#include "screens/community/share/Share.h"
#include "screens/lobby/profile/AvatarChoice.h"
#include "screens/lobby/profile/CardPanels.h"
#include "screens/lobby/profile/ChangeNickname.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/shop/bag/Bag.h"
#include "screens/shop/gift/FriendGift.h"
#include "screens/shop/rewards/FantasyRewards.h"
#include "screens/table/history/HistoryList.h"

namespace {

constexpr Color kFantasyOutline{112, 4, 212};

}  // namespace

void CZunLyrUserInfo::AddOwnButtons() {
    constexpr Size kSize{143, 49};
    // Each button in the row hangs by its left edge at height 77, so a call gives only the button
    // and its x. The returned fitting lets the caller chain a caption and a handler of its own.
    const auto add = [this](CZunButton* button, float x) { return Add(button).At(x, 77, anchor::kLeft).Z(kPanelZ); };

    add(BlueButton(kSize), 165).Caption("我的道具").OnClick({this, &CZunLyrUserInfo::MineGame});
    CZunButton* history = add(BlueButton(kSize), 352).OnClick({this, &CZunLyrUserInfo::OnClickPokerHis});
    // With no hands in the data store the button keeps its place in the row but cannot be used.
    SetUsable(history, "历史牌局", !g_pDTMng->history.empty());
    add(Button("BtnImg/btn_playdream_box.png"), 539)
        .Caption("梦幻奖励", 24, kFantasyOutline)
        .Grows()
        .OnTap({this, &CZunLyrUserInfo::DreamBox});

    // This return ends the method wherever sharing is off, so a button that must show regardless
    // has to be added above it.
    if (!IsShowShare()) return;
    Add(Button({95, 31}, "BtnImg/btnActivity.png"))
        .At(920, 236)
        .Z(kPanelZ + 1)
        .Caption("分   享", 20, color::kOrangeOutline)
        .OnClick({this, &CZunLyrUserInfo::ShareBest});
}

// The buttons are as large as their picture, and spread by the room that they leave on the card.
void CZunLyrUserInfo::ShowSureButton(bool isFriend) {
    const auto add = [this](float share, float offset) {
        CZunButton* button = BlueButton();
        // `share` is a fraction of the width that the button leaves free, and `offset` a fixed
        // shift. On a card 1000 wide with a button 200 wide, the three calls below give 0.1 * 800
        // + 55 = 135, 0.35 * 800 = 280 and 0.5 * 800 + 40 = 440.
        const float x = (width() - button->width()) * share + offset;
        return Add(button).At(x, 75, anchor::kLeft).Z(kPanelZ);
    };
    add(0.1f, 55)
        .Caption(isFriend ? "删除好友" : "添加好友")
        .OnClick({this, isFriend ? &CZunLyrUserInfo::RemoveFriend : &CZunLyrUserInfo::AddFriend});
    add(0.35f, 0).Caption("赠    送").OnClick({this, &CZunLyrUserInfo::GiftFriend});
    add(0.5f, 40).Caption("旁    观").OnClick({this, &CZunLyrUserInfo::TrackFried});
}

void CZunLyrUserInfo::OnClickMyIcon() {
    CZunLyrSelIcon::create();
}

void CZunLyrUserInfo::ChangeAmend() {
    Describe(CZunLyrChangeNick::create()).At(width() / 2, height() - 142, anchor::kTop);
}

void CZunLyrUserInfo::MineGame() {
    CZunLyrMyItems::create();
    g_GmAnaly->NtfOnEvent("点击我的物品");
}

void CZunLyrUserInfo::OnClickPokerHis() {
    CZunLyrHisList::create();
    g_GmAnaly->NtfOnEvent("点击历史牌局");
}

void CZunLyrUserInfo::DreamBox() {
    CZunLyrDreamAward::create();
}

void CZunLyrUserInfo::ShareBest() {
    CZunLyrShare::create(0);
    g_GmAnaly->NtfOnEvent("点击分享按钮");
}

void CZunLyrUserInfo::AddFriend() {
    // The card closes without waiting for an answer, so nothing on it has to change from "add" to
    // "remove".
    CZnCSfrndOp::PostToSever(FriendOp::Add, account_id_);
    Close();
}

void CZunLyrUserInfo::RemoveFriend() {
    CZnCSfrndOp::PostToSever(FriendOp::Remove, account_id_);
    Close();
}

void CZunLyrUserInfo::GiftFriend() {
    CZunLyrfndGift::create(account_id_);
    Close();
}

void CZunLyrUserInfo::TrackFried() const {
    // The card has to stay open here, because ShowWatchList later puts the tables on this same
    // card.
    AskForTablesOf(account_id_);
}

void CZunLyrUserInfo::ShowWatchList(const std::vector<COneMyJn>& tables) {
    NtfEndWait();
    // The list lives under the kWatchList tag, so a second answer takes the place of the first
    // list rather than lying on top of it.
    Replace(kWatchList, CZunLyrWatchList::create(tables)).At(460, 130).Z(100);
}

void CZunLyrUserInfo::Invitation() {
    // Despite the method's name, this asks to blacklist the player. It passes the whole profile
    // from g_ViewDT and not account_id_, so g_ViewDT must still hold the player whom this card
    // shows.
    AskToBlacklist(*g_ViewDT);
    Close();
}

void CZunLyrUserInfo::ChatFriend() {
    // For anyone who is not a friend, the tip appears and the card stays open.
    if (!g_pDTMng->Hasfrnd(account_id_)) return ShowRedTip("对方不是您的好友");
    CZunLyrAddFriend::create();
    Close();
}

void CZunLyrUserInfo::GameAward() {
    g_GmAnaly->NtfOnEvent("点击游戏奖励");
}

void CZunLyrUserInfo::OnClickChangeAcc() {
    g_GmAcc->OnClickLogout();
}

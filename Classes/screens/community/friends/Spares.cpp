/*
 * Holds separate helpers that share no state: some send a friend operation or open a screen,
 * others test a player or draw one. Those that start from a row rely on its user value being the
 * account id.
 */
#include "screens/community/friends/Spares.h"

#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "protocol/client/CommunitySenders.h"
#include "screens/Screen.h"
#include "screens/community/SmallAvatar.h"
#include "screens/lobby/profile/CardPanels.h"
#include "screens/shop/tasks/InviteRewards.h"

namespace {

void OnClickBlack(int accountId) {
    CZnCSfrndOp::PostToSever(FriendOp::Blacklist, accountId);
}

}  // namespace

void OnClickInviteRewards() {
    CZunLyrReward::create();
}

void OnClickAddRow(const Node* resultRow) {
    CZnCSfrndOp::PostToSever(FriendOp::Add, GavoGetUDT(resultRow));
}

bool IsFriendOnline(int accountId) {
    // An account that is not among the friends gives null and counts as offline; the test stops
    // before the flags are read.
    const CZnfrnDB* player = g_pDTMng->Getfriend(accountId);
    return player && player->flags.Has(CAcf::Online);
}

void AskToBlacklist(const CZnViewDT& player) {
    // Only the confirming button sends anything. It keeps a copy of the id, since the answer comes
    // after this call has returned.
    ShowQuestion("您确认将玩家" + Verbatim(player.nickname) + "添加到黑名单？拉黑后无法收到对方消息！",
                 {"确定", [id = player.accountId] { OnClickBlack(id); }}, {"取消"});
}

void FillRankedPlayerRow(CZunCell& row, const CZnTopDT& player) {
    row.setUserValue(player.accountId);
    row.Add(SmallAvatar(player.iconId)).At(3, 4).Z(2);
    row.Add(BoxedText(player.nickname.View(), 32, {240, 36})).At(85, 40, anchor::kLeft).Z(2);
}

Node* MakeProfileSummary(const CZnViewDT& player) {
    Node* area = Group({565, 460});
    AddTo(area, RoundAvatar::create(GetImgRes(player.iconId), 127)->WithRing()).At(110, 340);
    const Node* name = AddTo(area, OutlinedText(Verbatim(player.nickname), 28)).At(200, 365);
    // Placed from the name's measured right edge, so it follows the nickname's length: a name
    // ending at x 320 puts it at 328.
    AddTo(area, Picture(GetXingBieImg(player.accountFlags))).CornerAt(name->bounds().right() + 8, 367);
    AddTo(area, OutlinedText(Format("ID:%d", player.accountId), 22)).At(200, 325);
    AddTo(area, AddNumImg(player.level, DigitStyle::Plain)).At(200, 290);
    AddTo(area, ExperienceBar(PercentToNextLevel(player))).At(240, 300, anchor::kLeft);
    return area;
}

#include "screens/community/friends/Spares.h"

#include <algorithm>

#include "config/Lookups.h"
#include "engine/animation/Particles.h"
#include "model/store/DataStore.h"
#include "protocol/client/CommunitySenders.h"
#include "screens/Screen.h"
#include "screens/community/SmallAvatar.h"

bool IsFriendOnline(int accountId) {
    const CZnfrnDB* player = g_pDTMng->Getfriend(accountId);
    return player && player->flags.Has(CAcf::Online);
}

void AskToBlacklist(const CZnViewDT& player) {
    ShowQuestion("您确认将玩家" + player.nickname + "添加到黑名单？拉黑后无法收到对方消息！",
                 {"确定", [id = player.accountId] { CZnCSfrndOp::PostToSever(FriendOp::Blacklist, id); }}, {"取消"});
}

void FillRankedPlayerRow(CZunCell& row, const CZnTopDT& player) {
    row.setUserValue(player.accountId);
    row.Add(SmallAvatar(player.iconId)).At(3, 4).Z(2);
    row.Add(BoxedText(player.nickname.View(), 32, {240, 36})).At(85, 40, anchor::kLeft).Z(2);
}

Node* MakeProfileSummary(const CZnViewDT& player) {
    Node* area = Group({565, 460});
    AddTo(area, RoundAvatar::create(GetImgRes(player.iconId), 127)->WithRing()).At(110, 340);
    const Node* name = AddTo(area, OutlinedText(player.nickname, 28)).At(200, 365);
    AddTo(area, Picture(GetXingBieImg(player.accountFlags))).CornerAt(name->bounds().right() + 8, 367);
    AddTo(area, OutlinedText(Format("ID:%d", player.accountId), 22)).At(200, 325);
    AddTo(area, AddNumImg(player.level, DigitStyle::Plain)).At(200, 290);

    const CZnLvlItm* level = GetLvlItm(player.level + 1);
    const float share =
        level && level->lvlUpFp > 0 ? std::clamp(1.f * player.experience / level->lvlUpFp, 0.f, 1.f) : 0;
    const Sprite* bar = AddTo(area, Picture("SmallImg/imgProgress02.png")).At(240, 300, anchor::kLeft).Scale(share, 1);
    const Point tip(bar->bounds().right(), 300);
    AddTo(area, Picture("SmallImg/imgProgress03.png")).At(tip);
    AddTo(area, engine::create<engine::Particles>("BuilderAnimate/level-yellow.plist")).At(tip);
    return area;
}

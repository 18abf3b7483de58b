/*
 * Builds a popup with one column for each invitation tier and a line of share buttons beneath. The
 * tiers are walked by ascending id, and AddReword gets each one with its column number and whether
 * the tier before it is still incomplete. The buttons made by the helper in AddInviteButtons do
 * not touch the tiers: a click just posts their share target.
 */
#include "screens/shop/tasks/InviteRewards.h"

#include "protocol/client/CommunitySenders.h"
#include "screens/Screen.h"
#include "screens/shop/tasks/TaskGroups.h"

CZunLyrReward* CZunLyrReward::create() {
    return OpenScreen<CZunLyrReward>(StageTag::InviteRewards);
}

bool CZunLyrReward::init() {
    AddDialog("ImgIcon/imgTitle.png");
    int index = 0;
    bool locked = false;
    for (const CZnTaskInI* tier : SeperateTaskList(CZnTaskInI::kInvitationGroup)) {
        AddReword(*tier, index++, locked);
        // Each tier is locked by its direct predecessor alone. For complete, incomplete, complete
        // the flags passed are false, false, true.
        locked = !tier->IsComplete();
    }
    AddInviteButtons();
    return true;
}

void CZunLyrReward::AddReword(const CZnTaskInI& tier, int index, bool locked) {
    // Columns stand 302 apart: index 2 gives 129 + 604 = 733.
    const int x = 129 + 302 * index;
    Add(Picture(Format("SmallImg/bkgVisitF0%d.png", index + 1))).CornerAt(x, 244).Z(5);
    Add(Picture(Format("SmallImg/icnStoreCoin0%d.png", index + 1))).At(x + 135, 339).Z(5);
    Add(AddNumImg(tier.gems, DigitStyle::Count)).At(x + 135, 251, anchor::kBottom).Z(5);
    Add(OutlinedText(Format("已邀请好友：%d / %d", tier.progress, tier.count), 24)).CenterAt(x + 133, 214).Z(5);
    if (!locked) return;
    // The cover lies at 10, above the pieces at 5, and a tap on it names the tier to finish first.
    Add(Button(Format("SmallImg/bkgVisitF0%da.png", index + 1))).At(x, 244).Z(10).OnTap([index] {
        NtfShowTipsW(index == 2 ? "完成“君子之交”阶段后自动解锁" : "完成“布衣之交”阶段后自动解锁");
    });
}

void CZunLyrReward::AddInviteButtons() {
    const auto add = [this](std::string_view picture, ShareTarget target) {
        return Add(Button(picture)).Z(10).Grows().OnClick([target] { CZnCSInvite::PostToSever(target); });
    };
    // Level with the discs of our buttons, whose names are drawn below them.
    Add(OutlinedText("邀请好友：", 24)).CenterAt(206, 112).Z(5);
    add("ImgIcon/imgQQ.png", ShareTarget::QQ).At(319, 60);
    add("ImgIcon/imgWeiXin.png", ShareTarget::WeChat).At(465, 60);
    // Our four pictures draw disc and words about their middles, so this smaller one stands level with the others
    // at 66.
    Add(Button("ImgIcon/imgFriendCircle.png")).At(615, 66).Z(10);
    add("ImgIcon/imgWeiBo.png", ShareTarget::Weibo).At(757, 60);
}

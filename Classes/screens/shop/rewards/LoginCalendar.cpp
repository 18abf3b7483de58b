#include "screens/shop/rewards/LoginCalendar.h"

#include "GavoCtrl/Fittings.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/shop/common/ItemArt.h"
#include "screens/shop/rewards/RewardPopup.h"

CZunLyrContinueLogin* CZunLyrContinueLogin::create() {
    return OpenScreen<CZunLyrContinueLogin>(StageTag::LoginCalendar);
}

bool CZunLyrContinueLogin::init() {
    AddDimmer();
    Add(Picture("SmallImg/imgContinueLight.png")).At(568, 515).Run(Turning(30));
    Add(Picture("BigBkg/bkgContinueLogin.png")).Centered().Z(1);
    Add(Picture("SmallImg/imgContinueTop.png")).At(568, 520).Z(2);
    Add(Picture("ImgTxt/imgTxtContinue.png")).At(568, 494).Z(3);
    AddOrangeButton(this, "立即领取").At(568, 169, anchor::kBottom).OnClick({this, &CZunLyrContinueLogin::OnClickGet});
    AddReward();
    return true;
}

void CZunLyrContinueLogin::AddReward() {
    const int claimedDays = g_pSelf->GetValue(CZnVType::LoginDays);
    const bool taken = g_pSelf->HasFlag(CAcf::DailyRewardTaken);
    int day = 0;
    for (const auto& [id, reward] : g_TableMng->signIns) {
        ++day;
        const bool today = !taken && day - 1 == claimedDays;
        if (today) todays_item_ = reward.item;
        AddDay(reward, day, day <= claimedDays, today);
    }
}

void CZunLyrContinueLogin::AddDay(const CZnSignIn& reward, int day, bool claimed, bool today) {
    Node* cell = Add(Group()).At(159 + 136 * (day - 1), 337).Z(5);
    AddTo(cell, Picture(today ? "SmallImg/bkgContinueLittle01a.png" : "SmallImg/bkgContinueLittle01.png"));
    if (const CZnItmInI* item = GetItmInI(reward.item)) {
        AddTo(cell, ItemPicture(*item, item->type == CZnItmT::Lucky ? 72 : 104));
    }
    AddTo(cell, ItemCount(reward.count, 0.7f)).At(0, -74, anchor::kBottom);
    if (claimed) AddTo(cell, Picture("SmallImg/bkgContinueLittle02.png"));
    if (today) AddTo(cell, Animation("meiridenglujiang"));
    AddTo(cell, Picture(Format(claimed ? "ImgTxt/imgTxtDay0%db.png" : "ImgTxt/imgTxtDay0%d.png", day))).At(0, 65);
}

void CZunLyrContinueLogin::OnClickGet() {
    // With nothing to claim the button is the only way out.
    if (g_pSelf->HasFlag(CAcf::DailyRewardTaken)) return Close();
    CZnCSMdyValue::PostToSever(ValueChange::ClaimDailyReward);
    wait_ = Add(CZnWaitND::create(size())).Z(100).Priority(-1);
    wait_->BeginWait("正在领取奖励 ...", {this, &CZunLyrContinueLogin::OnGetFailed}, 3);
}

void CZunLyrContinueLogin::OnGetFailed() {
    wait_->EndWait();
    NtfShowTipsW("{连接超时，领取失败}");
}

void CZunLyrContinueLogin::RefReward() {
    if (wait_) wait_->EndWait();
    CZunLyrGetItem::create(todays_item_);
    Close();
}

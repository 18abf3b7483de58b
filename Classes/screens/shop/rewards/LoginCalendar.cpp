/*
 * Shows the daily login rewards as a row of days and claims today's. AddReward works out from the
 * player's login days and the taken flag which days are claimed and which one is due, and
 * remembers the due item. Claiming posts a request and starts a wait, which ends in OnGetFailed
 * when time runs out or in RefReward, which shows the remembered item and closes the calendar.
 */
#include "screens/shop/rewards/LoginCalendar.h"

#include "GavoCtrl/Fittings.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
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
    AddOrangeButton(this, "立即领取")
        .At(width() / 2, height() / 2 - 151, anchor::kBottom)
        .Tag(kClaim)
        .OnClick({this, &CZunLyrContinueLogin::OnClickGet});
    AddReward();
    return true;
}

void CZunLyrContinueLogin::AddReward() {
    days_ = ReplaceIn(this, kDays, Group(size())).Z(5);
    const int claimedDays = g_pSelf->GetValue(CZnVType::LoginDays);
    const bool taken = g_pSelf->HasFlag(CAcf::DailyRewardTaken);
    // The calendar's days are counted along the table, whatever the rows' keys.
    int day = 0;
    for (const auto& [id, reward] : g_TableMng->signIns) {
        ++day;
        // With 3 login days and nothing taken yet, days 1 to 3 are marked as claimed and day 4 is
        // due. Once the flag is set, no day is due. If the count has reached the end of the table,
        // no day matches either.
        const bool today = !taken && day == claimedDays + 1;
        if (today) todays_item_ = reward.item;
        AddDay(reward, day, day <= claimedDays, today);
    }
}

void CZunLyrContinueLogin::AddDay(const CZnSignIn& reward, int day, bool claimed, bool today) {
    // Days stand 136 apart: day 1 at x 159, day 4 at 567, close to the middle of the dialog.
    const Point centre(159 + 136 * (day - 1), height() / 2 + 17);
    AddTo(days_, Picture(today ? "SmallImg/bkgContinueLittle01a.png" : "SmallImg/bkgContinueLittle01.png"))
        .At(centre)
        .Z(2);
    // Below our item pictures, which are 96 high and would cover the count at 60 under the middle.
    AddTo(days_, ItemCount(reward.count, 0.7f)).At(centre + Point(0, -74), anchor::kBottom).Z(10);
    if (today) AddTo(days_, Animation("meiridenglujiang")).At(centre).Z(45);
    if (claimed) AddTo(days_, Picture("SmallImg/bkgContinueLittle02.png")).At(centre).Z(20);
    // The picture names have a fixed 0 before the number, so they suit days of one digit.
    AddTo(days_, Picture(Format(claimed ? "ImgTxt/imgTxtDay0%db.png" : "ImgTxt/imgTxtDay0%d.png", day)))
        .At(centre + Point(0, 65))
        .Z(50);
    const CZnItmInI* item = GetItmInI(reward.item);
    // The icon is drawn last, so a day whose item is unknown or has no picture still gets its
    // ground, count, marks and caption.
    if (!item || item->GetIcon().empty()) return;
    // Lucky prizes and tickets have large pictures.
    const float scale = item->type == CZnItmT::Lucky ? 0.4f : item->type == CZnItmT::Ticket ? 0.58f : 1;
    AddTo(days_, Picture(item->GetIcon())).At(centre).Scale(scale).Z(5);
}

void CZunLyrContinueLogin::OnClickGet() {
    // With nothing to claim the button is the only way out.
    if (g_pSelf->HasFlag(CAcf::DailyRewardTaken)) return Close();
    CZnCSMdyValue::PostToSever(ValueChange::ClaimDailyReward);
    // Replaces the wait of an earlier attempt, so the player can claim again after a timeout.
    wait_ = ReplaceIn(this, kWait, CZnWaitND::create(size())).Z(100).Priority(-1);
    wait_->BeginWait("正在领取奖励 ...", {this, &CZunLyrContinueLogin::OnGetFailed}, 3);
}

void CZunLyrContinueLogin::OnGetFailed() {
    // Only the wait ends; the calendar stays open with its button.
    wait_->EndWait();
    NtfShowTipsW("{连接超时，领取失败}");
}

void CZunLyrContinueLogin::RefReward() {
    // There is no wait yet if this is called before the button was ever pressed.
    if (wait_) wait_->EndWait();
    CZunLyrGetItem::create(todays_item_);
    Close();
}

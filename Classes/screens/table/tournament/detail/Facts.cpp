/*
 * Draws the two fact sheets of a tournament's detail screen. The terms come from its configured
 * record and are written once, apart from the number of sign-ups. The progress sheet is built with
 * captions and empty values, which Show fills from the server's details and can fill again at any
 * time. Antes are looked up in the schedule that the record names, and small helpers place a
 * caption and hand back the text beside it for later changes.
 */
#include "screens/table/tournament/detail/Facts.h"

#include <algorithm>
#include <limits>

#include "GavoUtil/Clock.h"
#include "GavoUtil/text/Numbers.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/table/tournament/TimeLeft.h"

namespace {

constexpr Size kSheetSize{900, 310};
constexpr Color kOrange{255, 162, 0};

// The text is returned so that a sheet can keep it and change it later; fixed lines ignore the
// result.
CZunText* AddLine(Node* sheet, Point corner, std::string_view text = {}, Color ink = color::kWhite) {
    return AddTo(sheet, RichText(text, 26, ink)).At(corner).Z(5);
}

/// A caption, and at `valueX` its value, which is returned.
CZunText* AddFact(Node* sheet, Point corner, std::string_view caption, float valueX, std::string_view value = {},
                  Color ink = color::kWhite) {
    AddLine(sheet, corner, caption, ink);
    return AddLine(sheet, {valueX, corner.y}, value, ink);
}

void AddSeparators(Node* sheet, std::initializer_list<float> heights) {
    for (const float y : heights) AddTo(sheet, Picture("SmallImg/img_playsetline.png")).CornerAt(0, y).Z(30);
}

// Date parts that aren't positive are left out, so month 5 and day 1 without a year give "5月1日".
// With no part at all the tournament is weekly, and its weekday is named instead. The starting
// time follows in both cases.
std::string StartText(const CZnChampItm& champ) {
    std::string day;
    if (champ.year > 0) day += Format("%d年", champ.year);
    if (champ.month > 0) day += Format("%d月", champ.month);
    if (champ.day > 0) day += Format("%d日", champ.day);
    return (day.empty() ? "每" + GavoToWeekString(champ.week) : day) + champ.GetStartTMStr();
}

// Writes how long chips can be bought again and what the add-on gives. Both cost the same, but the
// add-on has its own number of chips. A price of 0 or less means that neither is sold.
void AddPurchaseTerms(Node* sheet, const CZnChampItm& champ) {
    const CZnAnteUp* second = g_TableMng->GetAnteUp(champ.anteUp, 1);
    // The time is counted in intervals of the second level: an interval of 10 with a `rebuyTime`
    // of 3 gives 30 minutes. The 64-bit factor keeps the product from overflowing, and a schedule
    // without a second level gives 0.
    const int minutes = second ? NearestInt32(int64_t{second->interval} * champ.rebuyTime) : 0;
    const std::string price = GavoNumTransfer2(champ.rebuy);
    const bool sold = champ.rebuy > 0;
    AddLine(sheet, {90, 130},
            sold ? Format("加购：开赛%d分钟内可用%s游戏币兑换%d记分牌", minutes, price.c_str(), champ.jeton)
                 : "加购：本比赛不允许加购。");
    AddLine(sheet, {90, 80},
            sold ? Format("增购：开赛%d分钟时可用%s游戏币兑换%d记分牌", minutes, price.c_str(), champ.AddOnChips())
                 : "增购：本比赛不允许增购。");
}

int Survivors(const CZnChmpInf& detail) {
    // Subtracted in 64 bits, so that extreme counts can't overflow on the way: 120 sign-ups with
    // 45 eliminated leave 75.
    return static_cast<int>(int64_t{detail.signUpCount} - detail.eliminatedCount);
}

/// Levels count from 1. Empty for one that the schedule lacks.
std::string AnteText(const CZnChampItm& champ, int64_t level) {
    // Level 1 is index 0 of the schedule. The level comes in as 64 bits because Show asks for the
    // one after the current, which may not fit an int.
    const CZnAnteUp* step = g_TableMng->GetAnteUp(champ.anteUp, static_cast<int>(level - 1));
    return step ? GavoNumTransfer(step->ante) : "";
}

}  // namespace

// Empty until the start has passed. The upper limit is there because DetailTM2Str takes an int,
// and a longer span would be cut to a wrong number.
std::string ElapsedText(const CZnChmpInf& detail) {
    const int64_t seconds = std::min<int64_t>(GetCurTM() - detail.startTime, std::numeric_limits<int>::max());
    return seconds > 0 ? DetailTM2Str(static_cast<int>(seconds)) : "";
}

// The own rank comes from the stored ranking and the second number from `detail`, so the two are
// only as current as their sources.
std::string OwnPlaceText(const CZnChmpInf& detail) {
    return Format("%d / %d", g_pDTMng->GetRankNum(detail.champId, GetMasterID()).rank, Survivors(detail));
}

TermsSheet::TermsSheet(const CZnChampItm& champ) {
    setSize(kSheetSize);
    AddSeparators(this, {300, 178, 60});
    const CZnAnteUp* first = g_TableMng->GetAnteUp(champ.anteUp, 0);
    AddFact(this, {90, 315}, "报名费：", 205, champ.cost > 0 ? GavoNumTransfer(champ.cost) : "免费", kOrange);
    AddFact(this, {470, 315}, "开赛时间：", 605, StartText(champ), kOrange);
    AddFact(this, {90, 255}, "开赛人数：", 225, Format("%d人-%d人", champ.joinMin, champ.joinMax));
    // The one value here that changes afterwards, so its text is kept for ShowSignUps. It reads 0
    // until then.
    sign_ups_ = AddFact(this, {470, 255}, "报名人数：", 605, "0");
    AddFact(this, {90, 202}, "起始记分牌：", 255, std::to_string(champ.jeton));
    // Left blank when the schedule has no first level.
    AddFact(this, {470, 202}, "起始底注：", 605, first ? std::to_string(first->ante) : "");
    AddPurchaseTerms(this, champ);
    AddFact(this, {240, 15}, "中场休息：", 375, "3个底注级别后");
}

void TermsSheet::ShowSignUps(int count) {
    sign_ups_->SetValueW("%d", count);
}

// Keeps `champ_` because Show needs the player limit and the ante schedule later on. The values
// stay blank until its first call.
ProgressSheet::ProgressSheet(const CZnChampItm& champ) : champ_(champ) {
    setSize(kSheetSize);
    AddSeparators(this, {290, 148, 70});
    sign_ups_ = AddFact(this, {80, 310}, "报名人数：", 215, {}, kOrange);
    elapsed_ = AddFact(this, {600, 310}, "已进行：", 710, {}, kOrange);
    survivors_ = AddFact(this, {80, 240}, "幸存人数：", 215);
    own_place_ = AddFact(this, {600, 240}, "我的位置：", 735);
    ante_ = AddFact(this, {80, 170}, "当前底注：", 215);
    next_ante_ = AddFact(this, {600, 170}, "下一级底注：", 765);
    highest_ = AddFact(this, {80, 100}, "最高记分：", 210);
    average_ = AddFact(this, {340, 100}, "平均记分：", 470);
    lowest_ = AddFact(this, {600, 100}, "最低记分：", 730);
    to_break_ = AddLine(this, {80, 20});
    to_ante_up_ = AddLine(this, {500, 20});
}

void ProgressSheet::Show(const CZnChmpInf& detail) {
    sign_ups_->SetValueW("%d / %d", detail.signUpCount, champ_.joinMax);
    survivors_->SetValueW("%d / %d", Survivors(detail), detail.signUpCount);
    own_place_->SetTextValueW(OwnPlaceText(detail));
    ante_->SetTextValueW(AnteText(champ_, detail.anteLevel));
    // Widened before adding 1, so the highest int can't overflow. At the last level there is no
    // next ante and the value becomes blank.
    next_ante_->SetTextValueW(AnteText(champ_, int64_t{detail.anteLevel} + 1));
    highest_->SetTextValueW(GavoNumTransfer(detail.highestChips));
    average_->SetTextValueW(GavoNumTransfer(detail.averageChips));
    lowest_->SetTextValueW(GavoNumTransfer(detail.lowestChips));
    ShowTimes(detail);
}

// Apart from Show, so that the times can be renewed without the rest. The elapsed time is worked
// out from the clock at each call, while the other two show the seconds stored in `detail` and
// move only when those do.
void ProgressSheet::ShowTimes(const CZnChmpInf& detail) {
    // During a break the same field holds what is left of it, so only the caption changes. That is
    // why caption and time share one text here. Zero or less reads "0秒".
    const char* breakCaption = detail.state == ChampState::AtBreak ? "中场休息 剩余：" : "距下次休息 还有：";
    elapsed_->SetTextValueW(ElapsedText(detail));
    to_break_->SetTextValueW(breakCaption + DetailTM2Str(detail.secondsToBreak));
    to_ante_up_->SetTextValueW("距下次升底还有：" + DetailTM2Str(detail.secondsToAnteUp));
}

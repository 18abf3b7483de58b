/*
 * Shows three pages under one tab strip: the bean percentages by title, the coin awards by level,
 * and the exchange. Each tab handler asks TurnTo to clear the shared area and fills it only if the
 * page really changes. The two tables put their ground and headers into page_ and their rows into
 * list_, so both must exist before the first page is opened. The exchange is a screen of its own,
 * which has to be hidden and removed separately.
 */
#include "screens/shop/rewards/FantasyRewards.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "screens/Screen.h"
#include "screens/shop/store/ScoreShop.h"

namespace {

// Both levels belong to the range: level 20 still earns 20 percent, level 21 earns 25.
struct Title {
    int firstLevel;
    int lastLevel;
    int percent;
};

// The order matters, because a title's position, counted from 1, selects its ring and name
// pictures. The ranges join without gaps from 1 to 100.
constexpr Title kTitles[] = {{1, 10, 15},  {11, 20, 20}, {21, 40, 25}, {41, 60, 30},
                             {61, 70, 35}, {71, 80, 40}, {81, 90, 45}, {91, 100, 50}};
/// The hundred levels stand in two halves, side by side.
constexpr int kAwardRows = 50;
// Middles of level, award, level, award, measured from the left edge of the list; rows and headers
// share them.
constexpr float kAwardColumns[] = {110, 330, 550, 770};
constexpr float kRowMiddle = 27;

void AddLevel(CZunCell* row, int level, float x) {
    const Sprite* sign = row->Add(Picture("ImgIcon/imgLevel.png")).At(x, kRowMiddle, anchor::kLeft).Z(5);
    // The number begins where the sign ends, so the two stay together whatever the picture's
    // width.
    row->Add(AddNumImg(level, DigitStyle::Plain)).At(sign->bounds().right(), kRowMiddle, anchor::kLeft).Z(5);
}

CZunCell* TitleRow(const Title& title, int grade) {
    CZunCell* row = CZunCell::create("SmallImg/bkg_playAward03.png");
    row->Add(Picture(Format("ImgIcon/ring_grade0%d.png", grade))).At(85, kRowMiddle).Scale(0.36f).Z(5);
    row->Add(Picture(Format("ImgTxt/text_grade0%d.png", grade))).At(180, kRowMiddle).Z(5);
    AddLevel(row, title.firstLevel, 358);
    row->Add(Picture("SmallImg/bkg_playaward05.png")).At(437, kRowMiddle).Z(5);
    AddLevel(row, title.lastLevel, 453);
    // The number ends at 735 and the percent sign begins there, so they meet for any number of
    // digits.
    row->Add(AddNumImg(title.percent, DigitStyle::Plain)).At(735, kRowMiddle, anchor::kRight).Z(5);
    row->Add(Picture("SmallImg/bkg_playDream_%.png")).At(735, kRowMiddle, anchor::kLeft).Z(5);
    return row;
}

/// A level's row holds the award for completing it, which is the award for reaching the next.
std::string AwardForReaching(int level) {
    // Level 51 takes its award from the row of level 50. Level 1 has no row before it and shows 0,
    // as does a level whose row is not found.
    const CZnLvlItm* before = level > 1 ? GetLvlItm(level - 1) : nullptr;
    return GavoNumTransfer(before ? before->award : 0);
}

CZunCell* AwardRow(int level) {
    CZunCell* row = CZunCell::create("SmallImg/bkg_playAward06.png");
    // Row 1 shows levels 1 and 51, row 50 shows 50 and 100. The texts stand in the order of
    // kAwardColumns.
    const std::string texts[] = {std::to_string(level), AwardForReaching(level), std::to_string(level + kAwardRows),
                                 AwardForReaching(level + kAwardRows)};
    for (size_t i = 0; i < std::size(texts); ++i)
        row->Add(BoxedText(texts[i], 24, {100, 30}, HAlign::Center)).At(kAwardColumns[i], kRowMiddle).Z(5);
    return row;
}

}  // namespace

CZunLyrDreamAward* CZunLyrDreamAward::create() {
    return OpenScreen<CZunLyrDreamAward>(StageTag::FantasyRewards);
}

bool CZunLyrDreamAward::init() {
    AddDialog("ImgTxt/txt_dream_award.png");
    AddWell(this);
    Add(TabStrip::create({{"梦幻豆", {this, &CZunLyrDreamAward::OnClickPlayBean}},
                          {"梦幻奖励", {this, &CZunLyrDreamAward::OnClickAward}},
                          {"兑  换", {this, &CZunLyrDreamAward::OnClickPlayCard}}}))
        .At(382, 470)
        .Z(10);
    page_ = Add(Group()).Z(30);
    list_ = Add(CZunView::create({885, 290})).At(128, 57).Z(40);
    NtfPlayDefBtnSnd();
    OnClickPlayBean();
    return true;
}

void CZunLyrDreamAward::OnClickPlayBean() {
    if (TurnTo(Page::Beans)) FullPlayBean();
}

void CZunLyrDreamAward::OnClickAward() {
    if (TurnTo(Page::Awards)) FullPlayAward();
}

void CZunLyrDreamAward::OnClickPlayCard() {
    if (TurnTo(Page::Exchange)) FullExChange();
}

bool CZunLyrDreamAward::TurnTo(Page page) {
    // shown_ starts empty and so differs from every page, which lets the first call through. A
    // second tap on the same tab stops here and keeps the rows and their scroll position.
    if (std::exchange(shown_, page) == page) return false;
    CZunLyrScoreItem::Hide();
    page_->removeAllChildren();
    list_->ResetView();
    list_->setVisible(page != Page::Exchange);
    return true;
}

void CZunLyrDreamAward::FullExChange() {
    CZunLyrScoreItem::create();
}

void CZunLyrDreamAward::AddSheet(std::string_view explanation) {
    constexpr Size kHalf{900, 170};
    // One picture serves as both halves: the upper covers y 227 to 397, the lower is its mirror
    // image from 57 to 227.
    AddTo(page_, Picture("SmallImg/bkg_playAward01.png")).At(568, 227, anchor::kBottom).Stretch(kHalf);
    AddTo(page_, Picture("SmallImg/bkg_playAward01.png")).At(568, 227, anchor::kTop).Stretch(kHalf).FlipY();
    AddTo(page_, Picture("SmallImg/bkg_playAward02.png")).At(568, 370).Stretch({896, 44});
    AddTo(page_, BoxedText(explanation, 22, {900, 70})).At(570, 430);
}

void CZunLyrDreamAward::FullPlayBean() {
    AddSheet(
        "梦幻豆无法通过购买获得，只有在玩家进入梦幻大陆时，系统根据当前牌桌的底注赠予一定比例的梦幻豆，"
        "梦幻豆可以在商城里兑换各种奖励！");
    AddTo(page_, PlainText("注：锦标赛中无法获得梦幻豆。", 22, {247, 199, 26})).At(1016, 415, anchor::kRight);
    AddHeader("称  谓", 155);
    AddHeader("等  级", 440);
    AddHeader("比  例", 730);
    int grade = 0;
    for (const Title& title : kTitles) list_->AddViewCell(TitleRow(title, ++grade));
    list_->NtfLayoutCell2();
}

void CZunLyrDreamAward::FullPlayAward() {
    AddSheet(
        "当玩家进入梦幻大陆时，将获得梦幻经验，梦幻等级升级会获得游戏币奖励，等级越高游戏币奖励越高，"
        "从Lv1到Lv100级总共将获得高达20000000000游戏币奖励哦！");
    // Even columns are levels and odd ones awards, matching the texts in AwardRow.
    for (size_t i = 0; i < std::size(kAwardColumns); ++i) AddHeader(i % 2 == 0 ? "等  级" : "奖  励", kAwardColumns[i]);
    for (int level = 1; level <= kAwardRows; ++level) list_->AddViewCell(AwardRow(level));
    list_->NtfLayoutCell2();
}

void CZunLyrDreamAward::AddHeader(std::string_view text, float listX) {
    // listX counts from the list's edge, but the header goes into page_, so it stays put while
    // rows scroll and is cleared by TurnTo.
    AddTo(page_, PlainText(text, 22, {164, 199, 255})).At(list_->x() + listX, 370);
}

void CZunLyrDreamAward::OnClickBack() {
    // The exchange is not a child of page_, so it needs its own removal when this screen goes.
    CZunLyrScoreItem::Remove();
    Close();
}

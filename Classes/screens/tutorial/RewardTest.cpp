/*
 * Lets the player drag thirteen cards from a hand into three rows and judges the result on
 * request. The touch handlers pass the finger to the board, which moves cards between the nodes in
 * rows_; the undo buttons are then matched to what the rows hold. OnClickOK copies the rows out of
 * their slots and compares their kinds with the one accepted solution. Success reports the
 * tutorial as completed, then starts a game and closes the screen.
 */
#include "screens/tutorial/RewardTest.h"

#include "config/Lookups.h"
#include "model/player/Player.h"
#include "protocol/wire/AccountRequests.h"
#include "screens/Screen.h"
#include "screens/lobby/QuickStart.h"
#include "screens/shop/rewards/LoginCalendar.h"
#include "screens/tutorial/FixedCards.h"
#include "screens/tutorial/GuideBox.h"

namespace {

constexpr Size kCardSize{60, 84};
constexpr float kCardGap = 3;
constexpr CardBoard::Rules kDragRules{.returnsToHand = true, .handKeepsOrder = true, .swapsAcrossAreas = true};

struct Line {
    RowId id;
    size_t slots;
    Point corner;
    /// Looked at from the top row down; the first that holds the finger gives the line.
    Rect dropArea;
};
constexpr Line kLines[] = {
    {RowId::Top, kTopRowSize, {655, 428}, {619, 430, 280, 120}},
    {RowId::Middle, kFullRowSize, {592, 343}, {569, 330, 415, 100}},
    {RowId::Bottom, kFullRowSize, {592, 258}, {569, 210, 415, 120}},
    {kHandRow, kPlacedCardCount, {160, 173}, {6, 50, 1100, 120}},
};

}  // namespace

CGavoHelpTest* CGavoHelpTest::create() {
    return OpenScreen<CGavoHelpTest>(StageTag::TutorialTest);
}

bool CGavoHelpTest::init() {
    AddDialog("NewTeach/imgTxtTest.png");
    Add(Picture("SmallImg/bkg_playAward01.png")).At(568, 165, anchor::kBottom).FlipY().Z(3);
    Add(Picture("SmallImg/bkg_playAward01.png")).At(568, 342, anchor::kBottom).Z(3);
    GuideBox* guide = Add(GuideBox::create(GuideBox::Form::Test)).At(109, 265).Z(10);
    guide->Say("请将下方扑克按最大牌型摆放，提交通过后{0xFFA200方可领取300游戏币}哦。");
    guide->SetBlocked(true);

    Add(Button("BtnImg/btn_friend02.png", "BtnImg/btn_friend02.png"))
        .At(568, 80, anchor::kBottom)
        .Z(60)
        .Grows()
        .Caption("确  定")
        .OnClick({this, &CGavoHelpTest::OnClickOK});
    for (const auto& [id, y] : {std::pair{RowId::Top, 448}, {RowId::Middle, 358}, {RowId::Bottom, 268}}) {
        auto undo = Add(Button({50, 50}, "BtnImg/btn_friendChat02.png")).At(930, y).Z(20).Grows().Hidden();
        // The row id is copied into the callback, because the loop's own variable is gone by the
        // time of a tap.
        undo_buttons_[RowIndex(id)] = undo.Caption("撤销", 22).OnClick([this, row = id] { Undo(row); });
    }
    // The slots and the board have to exist before the hand is dealt into them.
    AddCrdArea();
    ShowHandCard();
    return true;
}

void CGavoHelpTest::AddCrdArea() {
    int nextId = 0;
    for (const Line& line : kLines) {
        const SlotKind kind = line.id == kHandRow ? SlotKind::Hand : SlotKind::Placed;
        CZunNdPoker* row = Add(CZunNdPoker::create(line.id, kind)).At(line.corner).Z(100);
        row->AddCardArea(kCardGap, kCardSize, static_cast<int>(line.slots), nextId);
        row->SetHitRect(line.dropArea);
        // With a single deal, no card is newer than another.
        for (CZunCardNd* slot : row->GetCrdNds()) slot->removeChildByTag(CZunCardNd::kNewMark);
        rows_[RowIndex(line.id)] = row;
    }
    // The board is made from the whole array, so this waits until the loop has filled in every
    // row.
    board_ = CardBoard(rows_);
}

void CGavoHelpTest::ShowHandCard() {
    // The hand is taken to be the last element of rows_, here as in Undo.
    rows_.back()->AddPokerCards2(AsHand(FixedCards(GetHelpTestCrdMap())), false);
    board_.EnableAllEmpty();
}

bool CGavoHelpTest::touchBegan(const Touch& touch) {
    if (!TutorialScreen::touchBegan(touch)) return false;
    // A blocked screen still takes the touch but picks up no card, so the layout stays put once it
    // has been accepted.
    if (!IsBlocked() && !IsTouched()) board_.PickUp(touch);
    return true;
}

void CGavoHelpTest::touchMoved(const Touch& touch) {
    TutorialScreen::touchMoved(touch);
    board_.Follow(touch, kDragRules);
}

void CGavoHelpTest::touchEnded(const Touch& touch) {
    TutorialScreen::touchEnded(touch);
    board_.Release(touch, kDragRules);
    // This comes after the release, which is what can change the number of cards in a row.
    RefUndoButtons();
}

void CGavoHelpTest::touchCancelled(const Touch& touch) {
    TutorialScreen::touchCancelled(touch);
    board_.ResetSelCrdNd();
}

void CGavoHelpTest::RefUndoButtons() {
    // Rows and buttons share the index that RowIndex gives, so one counter serves both arrays.
    for (size_t i = 0; i < kRowCount; ++i) undo_buttons_[i]->setVisible(rows_[i]->GetRealCrdCount() > 0);
}

void CGavoHelpTest::Undo(RowId id) {
    undo_buttons_[RowIndex(id)]->setVisible(false);
    board_.ResetSelCrdNd();
    for (CZunCardNd* slot : rows_[RowIndex(id)]->GetCrdNds()) {
        CZunCardNd* place = rows_.back()->GetEmptyCardNd();
        // Swapping with an empty slot moves the card back. The empty slot is looked up anew for
        // each card, since the swap before has filled the last one; without one, the card stays
        // where it is.
        if (place && !slot->IsEmpty()) CardBoard::NtfSwapCardNd(*slot, *place);
    }
    // The verdict was on a layout that no longer stands.
    removeChildByTag(kVerdict);
}

CZnPickCrd CGavoHelpTest::CopyToTempPick(RowId id) const {
    std::vector<CZnCard> cards;
    // Empty slots are copied too, so that OnClickOK can tell a row with gaps from a full one.
    for (const CZunCardNd* slot : rows_[RowIndex(id)]->GetCrdNds()) cards.push_back(slot->Card());
    CZnPickCrd row = CZnPickCrd::LaidOut(id, cards);
    row.makeSurePoker();
    return row;
}

void CGavoHelpTest::OnClickOK() {
    const Rows rows{CopyToTempPick(RowId::Top), CopyToTempPick(RowId::Middle), CopyToTempPick(RowId::Bottom)};
    if (!std::ranges::all_of(rows, &CZnPickCrd::isCardValid))
        return NtfShowTipsA("布置完{0xFF0000十三张牌}才能提交哦！");

    const auto& [top, middle, bottom] = rows;
    // Only these three kinds pass: a straight flush at the bottom would be wrong, however well the
    // other rows are set.
    const bool right = top.poker == CCrdPoker::ThreeKind && middle.poker == CCrdPoker::RoyalFlush &&
                       bottom.poker == CCrdPoker::RoyalFlush;
    // A second attempt replaces the mark of the first instead of adding another.
    Replace(kVerdict, Picture(right ? "NewTeach/imgRight.png" : "NewTeach/imgWrong.png")).At(759, 362).Z(110);
    if (!right) return;

    // Keeps the cards in place during the second in which the verdict is shown.
    SetBlocked(true);
    Report(ValueChange::TutorialCompleted);
    after(1, [this] {
        QuickStart();
        Close();
    });
}

void CGavoHelpTest::OnClickBack() {
    // Only a player whose tutorial is pending is warned about losing the reward; others are just
    // asked whether to leave.
    ShowQuestion(
        IsPending() ? "您确定已经掌握了Gavo扑克的玩法么？退出将无法获得300游戏币的奖励哦~" : "是否结束教程，返回大厅？",
        {"确定", {this, &CGavoHelpTest::OnClickSure}}, {"取消"});
}

void CGavoHelpTest::OnClickSure() {
    Report(ValueChange::TutorialTestAbandoned);
    // A player who has not yet taken the daily reward is shown the login calendar on the way out.
    if (g_pSelf->NoFlag(CAcf::DailyRewardTaken)) {
        AutoLock(0.1f);
        CZunLyrContinueLogin::create();
    }
    Close();
}

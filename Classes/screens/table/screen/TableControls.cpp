// The table's buttons, its discard pile and its tips.

#include <cstdarg>

#include "GavoCtrl/Fittings.h"
#include "GavoUtil/Clock.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/shop/rewards/Activities.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "screens/table/screen/DiscardPile.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"

// An id of 0 or less means there is no table to leave, and nothing is sent.
void LeaveTable(int32_t tableId) {
    if (tableId > 0) CZnCSPlayOp::PostToSever(tableId, PlayOp::Leave);
}

// What shows

bool CZunLyrTable::IsCoveredByFantasy() const {
    return GetAntiLyr() && GetAntiLyr()->isVisible();
}

// Sets the cash table's controls from the own player's flags. A spectator or a tournament player
// gets none of them, and changing tables is offered only between hands. The ticks follow the flags
// here, which also settles a tick that a press changed ahead of the server.
void CZunLyrTable::RefBottons() {
    const bool cashPlayer = GetJoinSelf() && !SelfHas(JoinFlag::Tournament);
    const bool covered = IsCoveredByFantasy();
    ShowChangeLeave(cashPlayer && !SelfHas(JoinFlag::InHand));
    leave_after_round_.button->setVisible(cashPlayer && !covered);
    leave_after_round_.tick->setVisible(SelfHas(JoinFlag::LeaveAfterRound));
    auto_buy_in_.button->setVisible(cashPlayer && !covered);
    auto_buy_in_.tick->setVisible(SelfHas(JoinFlag::AutoBuyIn));
}

// A tournament shows the match button where a cash table has its two toggles. With no table the
// cash controls are used.
void CZunLyrTable::ShowBottons(bool show) {
    const bool tournament = GetTable() && GetTable()->IsChamp();
    leave_after_round_.button->setVisible(show && !tournament);
    auto_buy_in_.button->setVisible(show && !tournament);
    match_detail_->setVisible(show && tournament);
    auto_place_->setVisible(show);
    for (CZunButton* button : panel_buttons_) button->setVisible(show);
    ShowAbandon(show);
    // Panels that are not open have no node and are passed over. The others are hidden rather than
    // closed, so they come back as they were.
    for (const Child panel : {kWorldChat, kTableChat, kTableInformation, kPlayerPopup, kThrownItem}) {
        if (Node* node = child(panel)) node->setVisible(show);
    }
}

void CZunLyrTable::ShowChangeLeave(bool show) {
    quick_change_->setVisible(show);
}

void CZunLyrTable::ShowAbandon(bool show) {
    // A spectator has no discards, and sees the bottom player's in their place.
    discards_->setVisible(show && GetJoinSelf());
}

void CZunLyrTable::ShowBTNSubmit(bool show) {
    submit_->setVisible(show && GetJoinSelf());
}

void CZunLyrTable::ShowBTNAutoPick(bool enable) {
    SetUsable(auto_place_, "自动摆牌", enable && GetJoinSelf(), {1, 104, 152});
}

void CZunLyrTable::ShowBTNAnti(bool show) {
    OwnSeat().ShowAntiButton(show, SelfHas(JoinFlag::Dealt));
}

// The hand's row shows for a count from 1 to one below kFirstDealCards. Null or another player
// counts as 0 and hides it.
void CZunLyrTable::ShowMyHandCrdBkg(const CZunJoin* join) {
    const int count = join && join->IsRealSelf() ? join->GetHandCount() : 0;
    OwnSeat().GetPokerNd(kHandRow).setVisible(count > 0 && count < kFirstDealCards);
}

void CZunLyrTable::RefDropHelp(int flying) {
    const CZunJoin* mine = GetJoinSelf();
    ShowAbandon(!IsCoveredByFantasy());
    const bool waits =
        SelfHas(JoinFlag::OutOfHand) || SelfHas(JoinFlag::WaitingForPlayers) || SelfHas(JoinFlag::Resting);
    // A player who sits out gets an empty pile, whatever his discards still hold.
    mine && !waits ? discards_->Show(mine->discards, flying) : ResetQipai();
}

void CZunLyrTable::ResetQipai() {
    JudgeTableType();
    discards_->Show({});
}

// Handlers

void CZunLyrTable::OnClickSubmit() {
    CloseSomeLyr();
    if (!TrySendPickToServer()) NtfShowTipsA("请布置{0xFF0000两张牌}");
}

// Gives callers other than the button the sound and the effect of a press.
void CZunLyrTable::SimClickLeaveBtn() {
    NtfPlayDefBtnSnd();
    OnClickLeaveBtn();
}

// Leaves at once outside a hand, or within one if the player has LeaveFreely and the table is
// neither IsChamp nor IsAnti. In the remaining cases a box asks first, since the server plays on
// for a player who leaves.
void CZunLyrTable::OnClickLeaveBtn() {
    CloseSomeLyr();
    if (table_id_ < 1) return;
    if (!SelfHas(JoinFlag::InHand)) return LeaveTable(table_id_);
    if (SelfHas(JoinFlag::LeaveFreely) && !GetTable()->IsChamp() && !GetTable()->IsAnti()) return LeaveTable(table_id_);

    CZunMessageBox* box = ZunShowMsgBoxA("退出提示", "退出牌桌后将由系统托管\n是否退出？", BoxStyle::TwoButtons);
    box->SetBtnTextA(BoxButton::Left, "确定", {this, &CZunLyrTable::OnClickSure});
    box->SetBtnTextA(BoxButton::Right, "取消");
}

void CZunLyrTable::OnClickSure() {
    // The id is read when the box is answered, not when it opened; LeaveTable drops it if it is no
    // longer positive.
    LeaveTable(table_id_);
}

void CZunLyrTable::OnClickQuickChangeBtn() {
    CloseSomeLyr();
    if (table_id_ < 1) return;
    CZnCSPlayOp::PostToSever(table_id_, PlayOp::ChangeTable);
    g_GmAnaly->NtfOnEvent("QuickChange");
}

// Holds back a second press within the same clock second, for each toggle on its own. After a
// press at 100 another at 100 is refused and one at 101 passes. A refused press does not move
// lastClick, so pressing on does not prolong the wait.
bool CZunLyrTable::MayToggle(Toggle& toggle) {
    CloseSomeLyr();
    // The clock counts whole seconds. When the server's time sets it back, the last press lies ahead of it and holds
    // nothing back.
    const int64_t since = GetCurTM() - toggle.lastClick;
    if (since >= 0 && since < 1) {
        ShowRedTip("点的太快了，歇一会吧。");
        return false;
    }
    toggle.lastClick = GetCurTM();
    // A spectator's press is recorded like any other, but toggles nothing.
    return GetJoinSelf() != nullptr;
}

// The tick turns at once, without waiting for the server. The request carries no value, only the
// wish to toggle, and the flag itself is not touched here. The logged value is the one before the
// press.
void CZunLyrTable::OnClickNextLeave() {
    if (!MayToggle(leave_after_round_)) return;
    const bool wasOn = SelfHas(JoinFlag::LeaveAfterRound);
    leave_after_round_.tick->setVisible(!wasOn);
    CZnCSPlayOp::PostToSever(table_id_, PlayOp::ToggleLeaveAfterRound);
    g_GmAnaly->NtfOnEvent("NextLeave", "CurValue", "%d", wasOn);
}

// Works like OnClickNextLeave, with its own flag, tick and press time.
void CZunLyrTable::OnClickAutoIn() {
    if (!MayToggle(auto_buy_in_)) return;
    const bool wasOn = SelfHas(JoinFlag::AutoBuyIn);
    auto_buy_in_.tick->setVisible(!wasOn);
    CZnCSPlayOp::PostToSever(table_id_, PlayOp::ToggleAutoBuyIn);
    g_GmAnaly->NtfOnEvent("AutoIn", "CurValue", "%d", wasOn);
}

void CZunLyrTable::OnClickActivBtn() {
    CZunLyrActivities::create();
    g_GmAnaly->NtfOnEvent("TableActiv");
}

// Auto-play

void CZunLyrTable::CancelTuoGuan() {
    // Without this check every call would send a request, even when the player is not on
    // auto-play.
    if (!SelfHas(JoinFlag::AutoPlay)) return;
    ShowTuoCancelTips(false);
    CZnCSPlayOp::PostToSever(table_id_, PlayOp::CancelAutoPlay);
}

void CZunLyrTable::ShowTuoCancelTips(bool show) {
    if (!show) return removeChildByTag(kAutoPlayTip);
    // A tip already on show is kept, so repeated calls do not stack tips or restart its blinking.
    if (child(kAutoPlayTip)) return;
    CZunText* tip = PlainText("点击任意处取消托管", 20, {255, 215, 0});
    NtfRunFadeOutIn(Add(tip).At(width() - tip->width() + 20, 105).Z(500).Tag(kAutoPlayTip), 1);
}

// Notices

void CZunLyrTable::RecvLevelUp() {
    // The sound is kept to the table in view, while the animation is added on any table. Replace
    // works by tag, so a second rise takes the place of the first.
    if (IsActiveTBL()) NtfPlaySound("Sound/UpGrade.mp3");
    AddRemoveAction(Replace(kLevelUp, Animation("shengji")).At(568, 390).Z(1000), 3);
}

// The tip removes itself 1.8 seconds after `seconds` is over, at 3.8 for a value of 2. A caller
// must not use the returned node beyond that.
Node* CZunLyrTable::AddTipsW(std::string_view text, float seconds) {
    Node* tip = Add(PlainText(text, 24)).At(width() / 2, 490, anchor::kBottom).Z(1500);
    NtfRunFadeOut2(tip, seconds, 0.4f);
    tip->runAction(act::sequence({act::delay(seconds), act::moveBy(0.8f, {0, 200}), act::delay(1), act::remove()}));
    return tip;
}

void CZunLyrTable::ShowTableTipsW(std::string_view text) {
    constexpr float kRise = 200;
    // Entries whose tip is gone compare equal to null, and must be dropped before the loop calls
    // through them.
    std::erase(tips_, nullptr);
    // Makes room for the new line at the bottom: with two tips on show, the older ends 64 up and
    // the newer 32.
    for (Node* tip : tips_) tip->setY(tip->y() + 32);
    // The group takes the moves, both the shift by later tips and the final rise, while the fade
    // runs on the words inside it.
    Node* tip = Add(Group(kDesignSize)).CornerAt(10, 0).Z(800);
    CZunText* words = RichText(text, 24);
    AddTo(tip, words).CornerAt((kDesignSize.width - words->width()) / 2, 490);
    NtfRunFadeOut2(words, kTipSeconds, 0.4f);
    tip->runAction(
        act::sequence({act::delay(kTipSeconds), act::moveBy(0.8f, {0, kRise}), act::delay(1), act::remove()}));
    tips_.emplace_back(tip);
}

void CZunLyrTable::ShowTableTipsA(const char* format, ...) {
    va_list values;
    va_start(values, format);
    // The values can be read once only, so the text is formatted in full before it is passed on.
    ShowTableTipsW(FormatList(format, values));
    va_end(values);
}

// Buying chips at the table: the offer to a broke player, and a tournament's re-buy and add-on.

#include "GavoUtil/Clock.h"
#include "model/table/Table.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/screen/TableScreen.h"

// SelfHas is false without an own join, so a spectator never qualifies. Once the add-on is open,
// it takes the place of the re-buy.
bool CZunLyrTable::IsCanRebuy() const {
    return SelfHas(JoinFlag::Tournament) && SelfHas(JoinFlag::CanRebuy) && !SelfHas(JoinFlag::AddOnOpen);
}

void CZunLyrTable::ShowRebuyBtn(bool show) {
    rebuy_->setVisible(show);
}

// The re-buy button follows the player's flags and not `show`, because an open add-on rules it
// out.
void CZunLyrTable::ShowAddonBtn(bool show) {
    add_on_->setVisible(show);
    ShowRebuyBtn(IsCanRebuy());
}

// There is one box per table: a new question pushes out an unanswered one. The caller adds the
// buttons to the box it gets back.
CZunMessageBox* CZunLyrTable::ShowMsgBoxA(std::string_view title, std::string_view text, BoxStyle style) {
    CZunMessageBox* box = Replace(kMessageBox, CZunMessageBox::create(style)).Z(10000);
    box->SetTitleA(title);
    box->SetMsgA(text);
    return box;
}

void CZunLyrTable::RemoveMsgBx(bool force) {
    // A tournament player may still be making up his mind about a re-buy.
    if (force || !(SelfHas(JoinFlag::Tournament) && SelfHas(JoinFlag::CanRebuy))) removeChildByTag(kMessageBox);
}

// In a tournament the offer needs an empty stack. Elsewhere the chips are not looked at, so the
// caller must know that they fall short.
void CZunLyrTable::ShowNotEnoughMsg() {
    const CZunJoin* mine = GetJoinSelf();
    const bool tournament = SelfHas(JoinFlag::Tournament);
    if (!mine || (tournament && mine->chips > 0)) return;

    CZunMessageBox* box =
        ShowMsgBoxA("加买提示", "游戏币不足, 是否购入？", tournament ? BoxStyle::ThreeButtons : BoxStyle::TwoButtons);
    // The label differs, but in both cases this button declines the offer on the server.
    box->SetBtnTextA(BoxButton::Left, tournament ? "取消" : "离开", {this, &CZunLyrTable::OnClickCancelRebuy});
    if (tournament) {
        box->SetBtnTextA(BoxButton::Middle, "双倍购买", {this, &CZunLyrTable::OnClickRebuy2});
        box->SetBtnTextA(BoxButton::Right, "购买一次", {this, &CZunLyrTable::OnClickRebuy1});
    } else {
        box->SetBtnTextA(BoxButton::Right, "购买", {this, &CZunLyrTable::OnClickRebuyNml});
    }
    ShowRebuyBtn(false);
}

void CZunLyrTable::OnClickRebuy() {
    if (table_id_ < 1 || !GetTable()) return;
    CZunMessageBox* box = ShowMsgBoxA("加购提示", "确定增加{0x00FF00游戏币}吗？", BoxStyle::TwoButtons);
    box->SetBtnTextA(BoxButton::Left, "取消");
    box->SetBtnTextA(BoxButton::Right, "确定", {this, &CZunLyrTable::OnClickSurRebuy});
}

void CZunLyrTable::OnClickAddon() {
    CZunMessageBox* box = ShowMsgBoxA("加买提示", "{0xFF7F00最后加买机会, 是否买入游戏币?}", BoxStyle::TwoButtons);
    box->SetBtnTextA(BoxButton::Left, "取消");
    box->SetBtnTextA(BoxButton::Right, "购买", {this, &CZunLyrTable::OnClickBuyAddon});
}

// The answers

void CZunLyrTable::Buy(ChipPurchase purchase, const char* event) const {
    CZnCSPlayOp::PostToSever(table_id_, purchase);
    g_GmAnaly->NtfOnEvent(event);
}

void CZunLyrTable::OnClickRebuyNml() {
    Buy(ChipPurchase::Rebuy, "RebuyNml");
}

void CZunLyrTable::OnClickRebuy1() {
    Buy(ChipPurchase::SingleRebuy, "Rebuy1");
}

void CZunLyrTable::OnClickRebuy2() {
    Buy(ChipPurchase::DoubleRebuy, "Rebuy2");
}

// The purchase is the same as in OnClickRebuy1; the event name tells the button's confirmation
// from the broke player's box.
void CZunLyrTable::OnClickSurRebuy() {
    Buy(ChipPurchase::SingleRebuy, "SurRebuyA");
}

void CZunLyrTable::OnClickBuyAddon() {
    Buy(ChipPurchase::AddOn, "SurAddon");
}

void CZunLyrTable::OnClickCancelRebuy() {
    CZnCSPlayOp::PostToSever(table_id_, PlayOp::DeclineRebuy);
    g_GmAnaly->NtfOnEvent("CancelRebuy");
}

// The add-on countdown

void CZunLyrTable::ShowRebuyTimeMsg(int seconds) {
    add_on_->setVisible(seconds >= 1);
    CZunTable* table = GetTable();
    if (!table) return;
    table->addOnSeconds = seconds;
    ShowAddonTM();
}

void CZunLyrTable::ShowAddonTM() {
    const CZunTable* table = GetTable();
    if (!table || table->addOnSeconds <= 0) return CloseAddonTMPicker();
    // The end is kept as a clock time, so late or missed ticks cannot make the count drift.
    add_on_end_ = GetCurTM() + table->addOnSeconds;
    schedule(&CZunLyrTable::EnableAddonTMPicker, 0.2f);
    // This draws the time at once. It must follow schedule(), since it may close the count, and a
    // later schedule() would start the ticks again.
    EnableAddonTMPicker();
}

// When the time is up the model's seconds are zeroed too, or the next ShowAddonTM would start the
// count again. If the player's AddOnOpen flag falls earlier, the count closes but the model keeps
// its seconds.
void CZunLyrTable::EnableAddonTMPicker() {
    const int64_t left = add_on_end_ - GetCurTM();
    if (left <= 0 && GetTable()) GetTable()->addOnSeconds = 0;
    if (left <= 0 || !SelfHas(JoinFlag::AddOnOpen)) return CloseAddonTMPicker();
    add_on_->setVisible(true);
    ShowAddonSeconds(left);
}

void CZunLyrTable::CloseAddonTMPicker() {
    unschedule(&CZunLyrTable::EnableAddonTMPicker);
    ShowAddonSeconds(0);
    add_on_->setVisible(false);
}

// 65 seconds read "1:05". Minutes do not roll over into hours, so 3600 read "60:00".
void CZunLyrTable::ShowAddonSeconds(int64_t seconds) {
    add_on_time_->SetValueW("%d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}

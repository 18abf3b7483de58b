// Buying chips, and what only a tournament table has: the own place, the add-on, the rising ante and the break.

#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/tournament/TimeLeft.h"

namespace {

constexpr Color kAmberOutline{226, 108, 3};

/// The two halves of a wide button: what it does, and a figure.
CZunText* AddLabelAndFigure(CZunButton* button, std::string_view label, Color outline, float figureSize) {
    AddTo(button, OutlinedText(label, 24, color::kWhite, outline)).CenterAt(62, 31).Z(10);
    return AddTo(button, OutlinedText("", figureSize, color::kWhite, kAmberOutline)).CenterAt(166, 31).Z(10);
}

std::string MinutesAndSeconds(int64_t seconds) {
    return Format("%d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}

}  // namespace

void CZunLyrTable::AddTournamentButtons() {
    match_detail_ =
        AddControl(Button("BtnImg/imgBtnDetail.png"), {12, 9}, 30).OnClick({this, &CZunLyrTable::OnClickMatchDetail});
    place_text_ = AddLabelAndFigure(match_detail_, "比赛详情", color::kOrangeOutline, 22);
    RefTableBaseInf();
    RecvMyRankNum();

    rebuy_ = AddControl(Button("BtnImg/btn_rebuy.png"), {12, 81}, 100)
                 .Caption("立 即 加 购", 24, kAmberOutline)
                 .OnClick({this, &CZunLyrTable::OnClickRebuy});
    add_on_ = AddControl(Button("BtnImg/btn_rebuy02.png"), {12, 81}, 100).OnClick({this, &CZunLyrTable::OnClickAddon});
    add_on_time_ = AddLabelAndFigure(add_on_, "增       购", kAmberOutline, 24);
    const CZnChmpInf* detail = GetTable() ? GetTable()->GetChmpDetail() : nullptr;
    const bool atBreak = detail && detail->state == ChampState::AtBreak;
    add_on_time_->SetTextValueW(MinutesAndSeconds(atBreak ? std::max(0, detail->secondsToBreak) : 0));
    ShowAddonBtn(SelfHas(JoinFlag::AddOnOpen));
}

// The own place

void CZunLyrTable::RefTableBaseInf() {
    match_detail_->setVisible(GetTable() && GetTable()->IsChamp());
}

void CZunLyrTable::RequestRanking() const {
    const CZunTable* table = GetTable();
    if (table && table->IsChamp()) CZnCSReqChmpDT::PostToSever(table->kindId, ChampData::Ranking);
}

void CZunLyrTable::RecvMyRankNum() {
    const CZunTable* table = GetTable();
    if (!table || !table->IsChamp()) return;
    const int32_t rank = g_pDTMng->GetRankNum(table->kindId, GetMasterID()).rank;
    place_text_->SetTextValueW(rank > 0 ? Format("第%d名", rank) : "--");
}

void CZunLyrTable::OnClickMatchDetail() {
    LockBTN();
    const CZunTable* table = GetTable();
    if (!table) return;
    CZnCSReqDT::PostToSever(DataSet::ChampDetails);
    g_GmAnaly->NtfOnEvent("MatchDetail");
}

void CZunLyrTable::RefTableAnte(int32_t ante) {
    ShowTableTipsW(Format("底注提升到{0xFF0000%d}", ante));
    ante_text_->SetTextValueW(Format("底注：%d", ante));
    if (ante_text_->hasActions()) return;
    ante_text_->runAction(
        act::sequence({act::jumpBy(0.3f, {0, 15}, 8, 2), act::delay(0.2f), act::moveBy(0.01f, {0, -15})}));
}

// Buying chips

bool CZunLyrTable::IsCanRebuy() const {
    return SelfHas(JoinFlag::Tournament) && SelfHas(JoinFlag::CanRebuy) && !SelfHas(JoinFlag::AddOnOpen);
}

void CZunLyrTable::ShowRebuyBtn(bool show) {
    rebuy_->setVisible(show);
}

void CZunLyrTable::ShowAddonBtn(bool show) {
    add_on_->setVisible(show);
    ShowRebuyBtn(IsCanRebuy());
}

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

CZunMessageBox::Handler CZunLyrTable::Buying(ChipPurchase purchase, const char* event) const {
    return [tableId = table_id_, purchase, event] {
        CZnCSPlayOp::PostToSever(tableId, purchase);
        g_GmAnaly->NtfOnEvent(event);
    };
}

void CZunLyrTable::ShowNotEnoughMsg() {
    const CZunJoin* mine = GetJoinSelf();
    const bool tournament = SelfHas(JoinFlag::Tournament);
    if (!mine || (tournament && mine->chips > 0)) return;

    CZunMessageBox* box =
        ShowMsgBoxA("加买提示", "游戏币不足, 是否购入？", tournament ? BoxStyle::ThreeButtons : BoxStyle::TwoButtons);
    box->SetBtnTextA(BoxButton::Left, tournament ? "取消" : "离开", [tableId = table_id_] {
        CZnCSPlayOp::PostToSever(tableId, PlayOp::DeclineRebuy);
        g_GmAnaly->NtfOnEvent("CancelRebuy");
    });
    if (tournament) {
        box->SetBtnTextA(BoxButton::Middle, "双倍购买", Buying(ChipPurchase::DoubleRebuy, "Rebuy2"));
        box->SetBtnTextA(BoxButton::Right, "购买一次", Buying(ChipPurchase::SingleRebuy, "Rebuy1"));
    } else {
        box->SetBtnTextA(BoxButton::Right, "购买", Buying(ChipPurchase::Rebuy, "RebuyNml"));
    }
    ShowRebuyBtn(false);
}

void CZunLyrTable::OnClickRebuy() {
    CZunMessageBox* box = ShowMsgBoxA("加购提示", "确定增加{0x00FF00游戏币}吗？", BoxStyle::TwoButtons);
    box->SetBtnTextA(BoxButton::Left, "取消");
    box->SetBtnTextA(BoxButton::Right, "确定", Buying(ChipPurchase::SingleRebuy, "SurRebuyA"));
}

void CZunLyrTable::OnClickAddon() {
    CZunMessageBox* box = ShowMsgBoxA("加买提示", "{0xFF7F00最后加买机会, 是否买入游戏币?}", BoxStyle::TwoButtons);
    box->SetBtnTextA(BoxButton::Left, "取消");
    box->SetBtnTextA(BoxButton::Right, "购买", Buying(ChipPurchase::AddOn, "SurAddon"));
}

// The add-on countdown

void CZunLyrTable::ShowRebuyTimeMsg(int seconds) {
    ShowAddonBtn(seconds > 0);
    if (CZunTable* table = GetTable()) table->addOnSeconds = seconds;
    ShowAddonTM();
}

void CZunLyrTable::ShowAddonTM() {
    const CZunTable* table = GetTable();
    if (!table || table->addOnSeconds <= 0) return CloseAddonTMPicker();
    add_on_end_ = GetCurTM() + table->addOnSeconds;
    schedule(&CZunLyrTable::EnableAddonTMPicker, 0.2f);
    EnableAddonTMPicker();
}

void CZunLyrTable::EnableAddonTMPicker() {
    const int64_t left = add_on_end_ - GetCurTM();
    if (left <= 0 && GetTable()) GetTable()->addOnSeconds = 0;
    if (left <= 0 || !SelfHas(JoinFlag::AddOnOpen)) return CloseAddonTMPicker();
    add_on_->setVisible(true);
    add_on_time_->SetTextValueW(MinutesAndSeconds(left));
}

void CZunLyrTable::CloseAddonTMPicker() {
    unschedule(&CZunLyrTable::EnableAddonTMPicker);
    add_on_time_->SetTextValueW(MinutesAndSeconds(0));
    add_on_->setVisible(false);
}

// The break

void CZunLyrTable::RecvReqChampInf() {
    const CZunTable* table = GetTable();
    if (!table || !table->IsChamp() || !GetChampInI(table->kindId)) return;
    CZnCSReqChmpDT::PostToSever(table->kindId, ChampData::Detail);
    NtfRefAfter(0.5f);
}

bool CZunLyrTable::IsTableRest() const {
    return std::ranges::any_of(seats_, [](const CZunLyrSeat* seat) {
        const CZunJoin* join = seat->GetMyJoin();
        return join && join->GetMyState() == SeatWait::Resting;
    });
}

void CZunLyrTable::ShowMidRestTimer() {
    const CZnChmpInf* detail = IsTableRest() ? GetTable()->GetChmpDetail() : nullptr;
    if (!detail) return;
    if (detail->state != ChampState::AtBreak || detail->secondsToBreak <= 0) return CloseMidRestTimer();
    AddMidRestWord();
    break_end_ = GetCurTM() + detail->secondsToBreak;
    schedule(&CZunLyrTable::EnableRestTimePicker, 0.5f);
    EnableRestTimePicker();
}

void CZunLyrTable::AddMidRestWord() {
    Sprite* word = Replace(kBreakWord, Picture("ImgTxt/text_rest.png")).At(width() / 2, 452).Z(10);
    AddTo(word, NtfAddMaskLight2("SmallImg/img_Mask_rest.png", "SmallImg/img_rest_light.png", 0, 1.2f))
        .At(word->size().center())
        .Z(15);
}

void CZunLyrTable::EnableRestTimePicker() {
    const auto left = static_cast<int>(break_end_ - GetCurTM());
    if (left <= 0) return CloseMidRestTimer();
    Replace(kBreakTime, OutlinedText("剩余时间：" + DetailTM2Str(left), 24)).CenterAt(width() / 2, 507).Z(100);
}

void CZunLyrTable::CloseMidRestTimer() {
    unschedule(&CZunLyrTable::EnableRestTimePicker);
    removeChildByTag(kBreakTime);
    removeChildByTag(kBreakWord);
}

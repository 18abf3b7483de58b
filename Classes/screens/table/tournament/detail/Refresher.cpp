/*
 * Asks the server for one tournament's record and, half a second later, has the parent detail
 * screen redraw from what the data store then holds. InitChmpInf sets the tournament, without
 * which the refreshes do nothing. The same object can draw a one-line summary: InitDetail builds
 * its texts, and RefDetail fills them and then passes the refresh on through RefMine. The button
 * handlers send their request and rely on the same delayed refresh to show the outcome.
 */
#include "screens/table/tournament/detail/Refresher.h"

#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/tournament/SignUp.h"
#include "screens/table/tournament/detail/Facts.h"
#include "screens/table/tournament/detail/TournamentDetail.h"

void CZunLyrChmpInf::InitChmpInf(bool fromTable, const CZnChampItm* champ) {
    champ_ = champ;
    if (champ) {
        CZnCSReqChmpDT::PostToSever(champ->pid, ChampData::Detail);
        NtfRefAfter(0.5f);
        if (fromTable) schedule(&CZunLyrChmpInf::RefUpdateDetail, 60);
    }
    // Opened from a table, the summary has no button, which is why RefJoinBTN tests button_ first.
    if (fromTable) return;
    button_ = Add(Button({132, 42}, "BtnImg/btnGet01.png", "BtnImg/btnGet01.png", "BtnImg/btnGet02.png"))
                  .At(714, 4)
                  .Z(10)
                  .Grows();
    AddTo(button_, NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1))
        .At(button_->size().center())
        .Scale(0.82f, 0.7f)
        .Z(9);
}

// Null when the parent is missing or is another kind of node; RefMine then does nothing.
CZunGameInfojb* CZunLyrChmpInf::GetParent() const {
    return dynamic_cast<CZunGameInfojb*>(parent());
}

// Runs while this node is hidden too, unlike RefDynamicValue. The parent first picks the form that
// suits the state, then reads the figures into it.
void CZunLyrChmpInf::RefMine() {
    if (!champ_ || !GetParent()) return;
    GetParent()->AddMatchDetailNode();
    GetParent()->RefMatchDetail();
}

void CZunLyrChmpInf::RefUpdateDetail() {
    if (isVisible() && champ_) CZnCSReqChmpDT::PostToSever(champ_->pid, ChampData::Detail);
}

// The summary

void CZunLyrChmpInf::InitDetail() {
    const auto add = [this](std::string_view text, Point corner, Color ink = color::kWhite) {
        return Add(RichText(text, 16, ink)).At(corner).Z(10);
    };
    state_ = add(" ", {15, 14}, color::kSkyBlue);
    count_caption_ = add("参赛人数:", {218, 23});
    count_ = add("0", {294, 23}, color::kSkyBlue);
    place_caption_ = add("我的位置:", {218, 4});
    place_ = add("0 / 0", {294, 4}, color::kSkyBlue);
    add("报名费:", {435, 14});
    fees_ = add("0", {490, 14}, color::kSkyBlue);
}

void CZunLyrChmpInf::RefDynamicValue() {
    if (isVisible()) RefDetail();
}

// InitDetail makes all the texts together, so testing state_ covers the others.
void CZunLyrChmpInf::RefDetail() {
    const CZnChmpInf* detail = champ_ ? g_pDTMng->GetChampDetail(champ_->pid) : nullptr;
    if (!detail || !state_) return;
    if (HasStarted(detail)) {
        // The timer must be set before the direct call, because that call removes it again if the
        // tournament is over. Calling at once fills the text without waiting for the first tick.
        schedule(&CZunLyrChmpInf::RefUpdateChmpRunTM, 1);
        RefUpdateChmpRunTM();
    } else {
        state_->SetTextValueW(detail->state == ChampState::NotOpen ? champ_->GetStartTMStr() + "开始" : "正在报名");
        // Before the start the line with the own place is hidden, so the remaining texts move to
        // one common height.
        for (CZunText* text : {state_, count_caption_, count_}) text->setPosition(text->x(), 25);
    }
    for (CZunText* text : {place_caption_, place_}) text->setVisible(HasStarted(detail));
    count_->SetValueW("%d", detail->signUpCount);
    place_->SetTextValueW(OwnPlaceText(*detail));
    // The cost is widened before multiplying: 1,000,000 times 3,000 sign-ups is 3,000,000,000,
    // more than 32 bits hold.
    fees_->SetTextValueW(champ_->cost > 0 ? GavoNumTransfer(int64_t{champ_->cost} * detail->signUpCount) : "免费");
    RefMine();
}

// A missing record or a finished tournament ends the timer. A finished one still gets its closing
// text, so only the missing record returns early.
void CZunLyrChmpInf::RefUpdateChmpRunTM() {
    const CZnChmpInf* detail = g_pDTMng->GetChampDetail(champ_->pid);
    if (!detail || detail->state == ChampState::Over) unschedule(&CZunLyrChmpInf::RefUpdateChmpRunTM);
    if (!detail) return;
    const std::string elapsed = ElapsedText(*detail);
    state_->SetTextValueW(detail->state == ChampState::Over ? "比赛已结束" : elapsed.empty() ? "" : "已进行" + elapsed);
}

void CZunLyrChmpInf::RefJoinBTN() {
    if (!champ_ || !button_) return;
    const auto show = [this](std::string_view label, bool enabled, CZunButton::Handler handler) {
        Describe(button_).Caption(label, 24, color::kOrangeOutline).Enabled(enabled).OnClick(std::move(handler));
    };
    switch (OwnSignUpState(champ_->pid)) {
        case SignUpState::None: return show("报 名", champ_->CanJoin(), {this, &CZunLyrChmpInf::OnClickApply});
        case SignUpState::SignedUp: return show("退 赛", true, {this, &CZunLyrChmpInf::OnClickGiveUp});
        case SignUpState::Playing: return show("进 入", true, {this, &CZunLyrChmpInf::OnClickEnter});
        case SignUpState::Out: return show("已出局", false, {});
    }
}

void CZunLyrChmpInf::OnClickApply() {
    button_->SetEnable(false);
    if (!CheckNotSignedUp(champ_->pid) || !CheckEntryFee(*champ_)) return;
    RequestSignUp(champ_->pid);
    NtfRefAfter(0.3f);
}

void CZunLyrChmpInf::OnClickEnter() {
    button_->SetEnable(false);
    ReturnToTournament(champ_->pid);
}

void CZunLyrChmpInf::OnClickGiveUp() {
    button_->SetEnable(false);
    // The state is read again, since the tournament may have begun after the button got its label.
    if (OwnSignUpState(champ_->pid) != SignUpState::SignedUp) return;
    RequestWithdrawal(champ_->pid);
    NtfRefAfter(0.3f);
}

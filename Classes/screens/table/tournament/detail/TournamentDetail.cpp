/*
 * Shows one tournament under five tabs and lets the player sign up or withdraw. InitChampInfor
 * sets the tournament and builds the details page, and the other pages are built on the first
 * visit and then only hidden and shown. All figures come from the data store's record, which may
 * be missing until the server has answered. Requests go out without waiting: a delayed refresh,
 * mostly through the hidden refresher, reads the store again. RefJoinBTN is where the form, the
 * sash and both sign-up buttons are brought into line with the state.
 */
#include "screens/table/tournament/detail/TournamentDetail.h"

#include <algorithm>

#include "GavoCtrl/TabStrip.h"
#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/tournament/SignUp.h"
#include "screens/table/tournament/detail/Facts.h"
#include "screens/table/tournament/detail/Refresher.h"
#include "screens/table/tournament/list/TournamentList.h"
#include "screens/table/tournament/panels/AntePanel.h"
#include "screens/table/tournament/panels/PrizePanel.h"
#include "screens/table/tournament/panels/RankingPanel.h"
#include "screens/table/tournament/panels/TablesPanel.h"

namespace {

/// How long the server is given to answer a sign-up or a withdrawal.
constexpr float kAnswerSeconds = 0.3f;

// One picture serves all three states, so a disabled button looks no different. Enabled(true) also
// undoes the disabling in ConfirmGiveUp at the next RefJoinBTN.
void Dress(CZunButton* button, std::string_view picture, std::string_view label, Color outline) {
    button->SetNormalImg(picture);
    button->SetSelectImg(picture);
    button->SetDisableImg(picture);
    Describe(button).Caption(label, 24, outline).Enabled(true);
}

}  // namespace

CZunGameInfojb* CZunGameInfojb::create() {
    return OpenScreen<CZunGameInfojb>(StageTag::TournamentDetail);
}

bool CZunGameInfojb::init() {
    AddDialog("ImgIcon/imgTxt_Match.png");
    Add(Picture("SmallImg/bkg_GongYong_black.png")).At(width() / 2, 55, anchor::kBottom).Z(2);
    tabs_ = Add(TabStrip::create({{"详  情", {this, &CZunGameInfojb::OnClickInfoSumBtn}},
                                  {"底注表", {this, &CZunGameInfojb::OnClickAnteUpBtn}},
                                  {"奖  励", {this, &CZunGameInfojb::OnClickBonus}},
                                  {"排  行", {this, &CZunGameInfojb::OnClickRanking}},
                                  {"牌  桌", {this, &CZunGameInfojb::OnClickTableBtn}}}))
                .At(254, 470)
                .Z(10);
    // Both buttons start hidden, since whether they apply is known only once RefJoinBTN has a
    // tournament to judge.
    large_button_ = Add(Button("BtnImg/btn_playEnter01.png"))
                        .At(113, 517)
                        .Z(10)
                        .Hidden()
                        .OnClick({this, &CZunGameInfojb::OnClickEnlist});
    join_button_ = Add(Button(Size(127, 44))).At(485, 55).Z(20).Grows().Hidden();
    return true;
}

// Keeps the pointer, so the record must outlive its use here. The method may be called again on an
// open screen; whatever belongs to the former tournament is then replaced or removed.
void CZunGameInfojb::InitChampInfor(bool fromTable, const CZnChampItm* champ) {
    if (!champ) return;
    from_table_ = fromTable;
    champ_ = champ;
    ranking_requested_ = false;

    // A screen that was only raised still holds the tournament before.
    for (const Page page : {kRanking, kTables, kAntes, kPrizes}) removeChildByTag(page);
    Replace(kIcon, Picture(GetImgRes(champ->icon))).At(153, 572).Z(4).Rotate(-18.5f).Scale(0.36f);
    // It has to be a direct child of this screen, because it finds the screen through its parent.
    refresher_ = Replace(kRefresher, CZunLyrChmpInf::create()).At(146, 415).Z(5).Hidden();
    refresher_->InitChmpInf(fromTable, champ);
    // This sets terms_ and progress_, which choosing the tab below goes on to use.
    AddDetailsPage();
    // Opening on the details tab clicks as a tap on it does.
    NtfPlayDefBtnSnd();
    tabs_->Open(0);
    NtfBeginWait("", 1);
}

void CZunGameInfojb::AddDetailsPage() {
    Node* page = Replace(kDetails, Group()).Z(3);
    AddTo(page, Picture("SmallImg/bkg_InviteSeat.png")).CornerAt(125, 98);
    AddTo(page, Picture("SmallImg/bkg_InviteSeat.png")).CornerAt(567, 98).FlipX();
    AddTo(page, Picture("SmallImg/imgRedLine.png")).CornerAt(122, 365).Z(100);
    // Both forms lie on the same spot, and JudgeShow leaves one of them visible. Replacing the
    // page replaces them as well, so both pointers are set anew here.
    terms_ = AddTo(page, engine::create<TermsSheet>(*champ_)).At(135, 100).Z(10);
    progress_ = AddTo(page, engine::create<ProgressSheet>(*champ_)).At(135, 100).Z(10);
    // Keeps the sign-up count current until AddMatchDetailNode finds the tournament started.
    schedule(&CZunGameInfojb::RefUpdateNum, 10);
}

// The list's cards show whether the player has signed up, which may have changed here, so an open
// list rebuilds them.
void CZunGameInfojb::OnClosed() {
    if (auto* list = FindScreen<CZunLyrPlayjb>(StageTag::Tournaments)) list->RefSignIcon();
}

// Null without a tournament or without a record in the store. HasStarted takes null as not
// started, so a true answer from it also permits dereferencing.
const CZnChmpInf* CZunGameInfojb::Detail() const {
    return champ_ ? g_pDTMng->GetChampDetail(champ_->pid) : nullptr;
}

// The tabs

bool CZunGameInfojb::TurnTo(Page page) {
    // The page left behind is hidden, not removed. A page not yet built is no obstacle: page_
    // changes first and the caller builds it afterwards. RefJoinBTN follows because the small
    // button depends on page_.
    if (!champ_ || page == page_) return false;
    if (Node* left = child(page_)) left->setVisible(false);
    page_ = page;
    if (Node* built = child(page_)) built->setVisible(true);
    RefJoinBTN();
    return true;
}

// The page number doubles as the child's tag, so a later visit finds the same panel and the
// arguments count only on the first.
template <class Panel, class... Args>
Panel* CZunGameInfojb::PanelOf(Page page, Args... args) {
    if (auto* panel = child<Panel>(page)) return panel;
    return Add(Panel::create(args...)).At(118, 55).Z(page == kTables ? 1000 : 20).Tag(page);
}

// The result of TurnTo is ignored on purpose: on opening, page_ is already kDetails and TurnTo
// returns false, yet the page must still be filled.
void CZunGameInfojb::OnClickInfoSumBtn() {
    TurnTo(kDetails);
    AddMatchDetailNode();
}

void CZunGameInfojb::OnClickAnteUpBtn() {
    if (TurnTo(kAntes)) PanelOf<CZunLyAnte>(kAntes)->InitChampAnte(*champ_);
}

void CZunGameInfojb::OnClickBonus() {
    if (TurnTo(kPrizes)) PanelOf<CZunLyrBonus>(kPrizes)->InitBonusList(*champ_);
}

void CZunGameInfojb::OnClickRanking() {
    if (!TurnTo(kRanking)) return;
    // The ranking is requested only when the panel is first built; later visits redraw from the
    // store.
    if (!child(kRanking)) PanelOf<CZunLyrRank>(kRanking, from_table_, false)->ReqRankData(champ_->pid);
    RefRankDetail();
}

void CZunGameInfojb::OnClickTableBtn() {
    if (TurnTo(kTables)) PanelOf<CZunLyrMatchTable>(kTables)->RefTableInfor(champ_->pid);
}

void CZunGameInfojb::RefRankDetail() {
    if (auto* ranking = child<CZunLyrRank>(kRanking)) ranking->InitRankList(champ_->pid);
}

// The details

void CZunGameInfojb::AddMatchDetailNode() {
    // RefJoinBTN comes last, and its JudgeShow reveals the progress sheet after it has been
    // filled.
    if (!champ_) return;
    RefUpdateNum();
    if (HasStarted(Detail())) {
        unschedule(&CZunGameInfojb::RefUpdateNum);
        progress_->Show(*Detail());
        RefMatchDetail();
    }
    RefJoinBTN();
}

// While no record has arrived, the terms are what shows.
void CZunGameInfojb::JudgeShow() {
    terms_->setVisible(!HasStarted(Detail()));
    progress_->setVisible(HasStarted(Detail()));
}

void CZunGameInfojb::RefUpdateNum() {
    if (Detail()) terms_->ShowSignUps(Detail()->signUpCount);
}

void CZunGameInfojb::RefMatchDetail() {
    if (!champ_) return;
    // The first call for a tournament only sends the request and returns; the delayed refresh
    // comes back through RefMine, finds the flag set and goes on to the figures.
    if (!std::exchange(ranking_requested_, true)) {
        // The own place comes with the ranking.
        CZnCSReqChmpDT::PostToSever(champ_->pid, ChampData::Ranking);
        return NtfRefAfter(0.5f);
    }
    const CZnChmpInf* detail = Detail();
    if (!detail) return;
    if (HasStarted(detail) && detail->state != ChampState::Over) progress_->Show(*detail);
    if (detail->secondsToAnteUp > 0 || detail->secondsToBreak > 0) {
        // Must be set before the first tick. From its initial 0, the time passed would be the
        // whole clock value and both countdowns would drop to 0 at once.
        last_tick_ = GetCurTM();
        schedule(&CZunGameInfojb::RefUpdateLeftTM, 0.5f);
    }
}

// The countdowns run in the data store's record, so a new record from the server sets them right.
void CZunGameInfojb::RefUpdateLeftTM() {
    if (!Detail()) return;
    // The store's record is const here, so a copy is changed and handed back.
    CZnChmpInf detail = *Detail();
    if (detail.secondsToAnteUp <= 0 && detail.secondsToBreak <= 0) unschedule(&CZunGameInfojb::RefUpdateLeftTM);
    const int64_t now = GetCurTM();
    // Measured by the clock and not by counting ticks, so a late tick loses nothing. With 2
    // seconds left, a last tick at 997 and now 1000, 3 have passed and the countdown stops at 0.
    const int64_t passed = now - std::exchange(last_tick_, now);
    for (int32_t* left : {&detail.secondsToAnteUp, &detail.secondsToBreak}) {
        *left = static_cast<int32_t>(std::max<int64_t>(0, *left - passed));
    }
    g_pDTMng->AddChampDetail(detail);
    progress_->ShowTimes(detail);
}

// Signing up and withdrawing

void CZunGameInfojb::RefJoinBTN() {
    if (!champ_) return;
    RefUpdateNum();
    // Must run before mayWithdraw is worked out, which reads whether the terms are visible.
    JudgeShow();
    const bool signedUp = g_pSelf->IsChampSign(champ_->pid);
    // Late registration itself still counts as open, and so does a missing record; CanJoin then
    // decides.
    const bool closed = Detail() && Detail()->state > ChampState::LateRegistration;
    const bool mayJoin = !signedUp && !closed && champ_->CanJoin();
    const bool waiting = OwnSignUpState(champ_->pid) == SignUpState::SignedUp;
    const bool mayWithdraw = waiting && terms_->isVisible();

    // The sash says whether the player has signed up. Once he plays, or is out, it keeps what it said. Ours is drawn
    // across the frame's upper-left corner, so it is placed by its centre, which lies on that corner.
    if (!signedUp || waiting) {
        ReplaceIn(child(kDetails), kStatus,
                  Picture(signedUp ? "ImgTxt/text_enter_jb02.png" : "ImgTxt/text_enter_jb01.png"))
            .At(164, 427)
            .Z(100);
    }
    // The large button stays on every tab, the small one only on the details. A player signed up
    // before the start gets only the small one, as withdrawal; once the tournament starts, the
    // terms are hidden and he gets neither.
    large_button_->setVisible(mayJoin);
    join_button_->setVisible(page_ == kDetails && (mayJoin || mayWithdraw));
    if (signedUp) {
        Dress(join_button_, "BtnImg/btn_withdraw.png", "退     赛", color::kOutline);
        Describe(join_button_).OnTap({this, &CZunGameInfojb::ConfirmGiveUp});
    } else {
        Dress(join_button_, "BtnImg/btnGet01.png", "报     名", color::kOrangeOutline);
        Describe(join_button_).OnClick({this, &CZunGameInfojb::OnClickEnlist});
    }
}

// Only a second press within the same second is refused: a clock that the server sets back holds nothing back.
bool CZunGameInfojb::CheckClickPace() {
    // Whole seconds are compared: after a press at 100, another at 100 is refused and one at 101
    // passes, however short the gap. Both actions share last_click_, so signing up and withdrawing
    // in one second is refused too.
    if (GetCurTM() == last_click_) {
        ShowRedTip("点的太快了，歇一会吧。");
        return false;
    }
    last_click_ = GetCurTM();
    return true;
}

void CZunGameInfojb::OnClickEnlist() {
    if (!CheckClickPace() || !champ_) return;
    // Tournaments with a ticket skip this check and go straight to the one for the entry fee.
    if (champ_->ticket <= 0 && !CheckNotSignedUp(champ_->pid)) return;
    if (!CheckEntryFee(*champ_)) return;
    RequestSignUp(champ_->pid);
    // Goes through the refresher because its RefMine also updates the buttons; this screen's own
    // RefMine reads only the figures.
    refresher_->NtfRefAfter(kAnswerSeconds);
}

void CZunGameInfojb::ConfirmGiveUp() {
    if (!CheckClickPace() || !champ_) return;
    join_button_->SetEnable(false);
    if (!g_pSelf->IsChampSign(champ_->pid)) return;
    // Signed up but already playing or out: there is nothing left to withdraw from.
    if (OwnSignUpState(champ_->pid) != SignUpState::SignedUp) return ShowRedTip("您还没有报名哦！");
    RequestWithdrawal(champ_->pid);
    refresher_->NtfRefAfter(kAnswerSeconds);
}

/*
 * Builds one seat's nodes once, then fills or empties them as players come and go. init makes the
 * timer, head, rows and marks; InitLyrSeat fills the seat from a join, RefSeatMine brings a hand
 * back in line with the model, and ResetSeatLyr empties the seat. All of it turns on user_id_,
 * which is 0 for an empty seat: GetMyJoin looks the join up by it and IsRealSelf compares it, so
 * it has to be set before the cards are drawn. Clicks go from the seat's buttons to the table,
 * which owns the pop-ups.
 */
#include "screens/table/seat/Seat.h"

#include "GavoCtrl/text/FaceIcon.h"
#include "GavoUtil/Log.h"
#include "model/player/Player.h"
#include "model/table/Table.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/community/rooms/Invitation.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/table/seat/FantasyEffects.h"
#include "screens/table/seat/PickTimer.h"
#include "screens/table/seat/SeatHead.h"
#include "screens/table/seat/SeatLayout.h"
#include "screens/table/seat/SeatOwner.h"
#include "screens/table/seat/SeatRows.h"

// layout_ is a reference, so what LayoutOf returns has to outlive the seat.
CZunLyrSeat::CZunLyrSeat(SeatOwner& table, CZnSeatId id) : table_(table), id_(id), layout_(LayoutOf(id)) {
    setPosition(layout_.corner);
    setSize(layout_.size);
    SetBlocked(false);
}

bool CZunLyrSeat::init() {
    AddPickTimerHeadInfor();
    rows_ = AddSeatRows(*this, id_);
    board_ = CardBoard(rows_);
    AddHandRows();
    AddMarks();
    // The two clearing calls come last, since they go through board_, the rows, fan_ and
    // three_backs_.
    ClearPickedCard();
    ClearHandCard();
    return true;
}

void CZunLyrSeat::AddHandRows() {
    fan_ = Add(CZunNdPoker::create(RowId::None, SlotKind::Fan)).At(layout_.rows[RowIndex(RowId::Middle)]).Z(20);
    fan_->AddBkgCard(CZunNdPoker::BackLayout::Fan, IsBottom() ? Size(66, 92) : layout_.card, kFullRowSize);
    if (IsBottom()) {
        constexpr Size kSpectatorsBack{60, 90};
        three_backs_ = Add(CZunNdPoker::create()).At(490, 20).Z(10);
        three_backs_->AddBkgCard(CZunNdPoker::BackLayout::Line, layout_.card, kStreetCards, kSpectatorsBack);
    } else {
        // No node of its own is made at the side: three_backs_ is the last of rows_, so clearing
        // one clears the other.
        three_backs_ = rows_.back();
        three_backs_->AddBkgCard(CZunNdPoker::BackLayout::Line, layout_.card, kStreetCards);
    }
    // At the bottom the backs fly over the rows, also those that a drag has raised.
    flying_backs_ = Add(Group()).Z(IsBottom() ? 105 : 10);
}

void CZunLyrSeat::AddPickTimerHeadInfor() {
    head_ = Add(engine::create<SeatHead>(id_)).Z(1001);
    const auto warn = [this] {
        if (IsBottom()) SoundIfActive("Sound/CountDownFive.mp3");
    };
    // Our rings, mask and digits are drawn concentric with the avatar's frame, so the whole timer stands on the
    // head's centre.
    timer_ = Add(engine::create<PickTimer>(IsBottom(), warn)).At(layout_.head).Z(1010);

    const Rect area = layout_.headButton;
    // Each PushFront puts its button ahead of the earlier ones, so the list ends up as the Fantasy
    // Land button (bottom seat only), the invite button, then the head's area.
    buttons_.PushFront(Add(Button(area.size)).At(area.origin).Z(101).OnClick({this, &CZunLyrSeat::OnClickIcon}));
    invite_button_ = Add(Button("BtnImg/btn_play01.png")).At(layout_.inviteButton).Z(30).Grows().Hidden();
    buttons_.PushFront(invite_button_);
}

void CZunLyrSeat::AddMarks() {
    dealer_mark_ = Add(Picture("SmallImg/imgDealer.png")).At(layout_.dealerMark).Z(15).Hidden();
    auto_play_mark_ = Add(Picture("SmallImg/imgTuo.png")).At(layout_.autoPlayMark).Z(2).Hidden();
    waiting_tip_ = Add(Group({280, 100})).At(layout_.waitingTip).Z(600);
    discards_ = Add(Group({190, 60})).At(layout_.discards).Z(100);
    round_score_ = Add(Group({62, 40})).At(layout_.roundScore).Z(1001).Hidden();

    constexpr std::string_view kFantasyWord = "ImgAnim/A_imgFantasy.png";
    fantasy_mark_ =
        Add(ShowDreamAntima(!IsBottom())).At(layout_.fantasyMark).Scale(IsBottom() ? 1 : 0.8f).Z(1000).Hidden();
    // The side seats leave here with fantasy_button_ still null, and the bottom seat goes on with
    // fantasy_word_ null. Whoever uses either must know which seat it is.
    if (!IsBottom()) {
        fantasy_word_ = AddTo(fantasy_mark_, Picture(kFantasyWord)).At(185, 152).Scale(0.55f).Z(2);
        return;
    }
    fantasy_button_ = Add(Button({322, 84}, kFantasyWord, {}, kFantasyWord)).At(153, 120).Z(1001).Hidden();
    buttons_.PushFront(Describe(fantasy_button_).OnClick({this, &CZunLyrSeat::OnClickAntiBtn}));
}

// Looked up afresh on each call and not kept, so a caller has to check for null each time.
CZunJoin* CZunLyrSeat::GetMyJoin() const {
    return table_.GetJoinInMe(user_id_);
}

bool CZunLyrSeat::IsRealSelf() const {
    // Without the test for 0, an empty seat would pass for the own one whenever the master id is 0
    // too.
    return user_id_ != 0 && user_id_ == GetMasterID();
}

bool CZunLyrSeat::IsPlay() const {
    const CZunJoin* join = GetMyJoin();
    return join && join->Has(JoinFlag::InHand);
}

bool CZunLyrSeat::IsCurActiveTBL() const {
    return table_.IsActiveTBL();
}

void CZunLyrSeat::SoundIfActive(std::string_view file) const {
    if (IsCurActiveTBL()) NtfPlaySound(file);
}

// A null join only brings the invite button up to date. What an earlier player left is taken away
// by ResetSeatLyr.
void CZunLyrSeat::InitLyrSeat(CZunJoin* join) {
    ShowInviteBtn(!join);
    if (!join) return;
    moved_aside_ = false;
    // Makes CanRunDealAnima refuse a Fantasy Land deal, so that a hand already under way is not
    // dealt a second time.
    rebuilt_ = true;
    // Has to precede RefSeatMine, whose card methods ask IsRealSelf whether to show faces or
    // backs.
    user_id_ = join->accountId;
    head_->InitHeadInfor(*join);
    RefSeatMine(*join, true);
    ClearNewPick();

    if (IsRealSelf()) {
        ShowSitEffectPic();
        table_.ShowRebuyBtn(table_.IsCanRebuy());
    }
    if (user_id_ <= 0) return;
    EngineLog("mAccId:%d", user_id_);
    g_stage->DisplayAvatar(user_id_);
}

void CZunLyrSeat::RefSeatMine(CZunJoin& join, bool full) {
    // A deal still scheduled would otherwise lay its hand over the cards built below.
    StopDeal();
    ResetDealerImg(join.Has(JoinFlag::Dealer));
    if (full) {
        ShowAnitEff(join.Has(JoinFlag::Fantasy) && !join.Has(JoinFlag::Ready));
        ClearPickedCard();
        ClearHandCard();
        InitPickedCard(join);
        InitHandCard(join);
        InitTips(join);
    } else {
        ShowAutoImg(join.Has(JoinFlag::AutoPlay));
    }
    TryStartTimer(join);
}

void CZunLyrSeat::ResetSeatLyr() {
    ShowAutoImg(false);
    // From here on IsRealSelf is false, so the calls below treat the seat as nobody's.
    user_id_ = 0;
    dealt_ = false;
    StopDeal();
    ClearLastHand();
    head_->ClearHeadInfor();
    ShowInviteBtn(true);
    RefHelpTips();
    ClearScore();
    table_.RefBottons();
    if (!moved_aside_) return;
    MoveAnimate(false);
    table_.ClosePlayerPopup();
}

void CZunLyrSeat::RefJetn(int32_t chips) {
    head_->RefJetn(chips);
}

void CZunLyrSeat::ShowPickTimer(const CZunJoin& join) {
    // An empty seat takes the timer of whichever join it is given; a taken one only its own
    // player's.
    if (user_id_ == join.accountId || user_id_ == 0) TryStartTimer(join);
}

void CZunLyrSeat::TryStartTimer(const CZunJoin& join) {
    if (join.pickSecondsLeft > 0 && join.IsRealPlay()) {
        timer_->Start(join.pickSecondsLeft, join.pickSecondsTotal);
    } else {
        timer_->ClosePickTimer();
    }
}

void CZunLyrSeat::ShowInviteBtn(bool show) {
    const CZunTable* table = table_.GetTable();
    // There may be no table yet, which counts as an ordinary one. A championship table offers
    // neither invitation nor seat.
    show = show && !(table && table->IsChamp());
    invite_button_->SetEnable(show, show);
    // One button serves two ends: a player who already has a join at this table invites others,
    // and one without sits down. The choice is made at this call, so the button must be refreshed
    // when the own join comes or goes.
    if (table_.GetJoinSelf()) {
        Describe(invite_button_).Caption("邀请入座").OnClick({this, &CZunLyrSeat::OnClickInviteBtn});
    } else {
        Describe(invite_button_).Caption("坐  下").OnClick({this, &CZunLyrSeat::OnClickSitDown});
    }
}

void CZunLyrSeat::ShowSitEffectPic() {
    NtfPlaySound("Sound/Sit_Down.mp3");
    FadeAway(Replace(kSitEffect, Animation("ruozuotexiao01")).At(56, 141).Z(1001), 2.5f, 0.5f);
}

void CZunLyrSeat::OnClickInviteBtn() {
    CZunLyrInviteSeat::create();
}

void CZunLyrSeat::OnClickSitDown() {
    CZnCSPlayOp::PostToSever(table_.TableId(), PlayOp::SitDown);
    g_GmAnaly->NtfOnEvent("SitDown");
}

void CZunLyrSeat::OnClickIcon() {
    if (user_id_ == 0) return;
    if (IsRealSelf()) {
        CZunLyrUserInfo::createMyself();
        return;
    }
    // The plate slides for 0.2 seconds and the pop-up is asked for after 0.3, when the plate is
    // out of the way. The lock of 0.8 seconds outlasts both. user_id_ is read when the delay ends,
    // not at the click.
    AutoLock(0.8f);
    MoveAnimate(true);
    after(0.3f, [this] { table_.OnClickPlayerIcon(id_, user_id_); });
}

void CZunLyrSeat::OnClickAntiBtn() {
    table_.CloseSomeLyr();
    table_.CreateAntiHandLyr();
}

void CZunLyrSeat::MoveAnimate(bool aside) {
    // Remembered so that ResetSeatLyr slides the plate back and closes the pop-up only if it was
    // aside.
    moved_aside_ = aside;
    head_->SlidePlate(aside);
}

void CZunLyrSeat::AddFaceAnima(int expressionId, Point at) {
    CZunFaceIcon* face = CreateFaceIconAnima(expressionId);
    // With no picture for the id, an expression that is already showing stays.
    if (!face) return;
    Node* shown = Replace(kExpression, face).At(at).Z(1020).Scale(0.1f).Run(act::scaleTo(0.3f, 1));
    NtfRunFadeOut2(shown, 1, 1);
    AddRemoveAction(shown, 2.2f);
}

void CZunLyrSeat::AddChatToSeat(Node* text, Node* bubble, Point at, bool flipped) {
    const Point side = flipped ? anchor::kLowerRight : anchor::kLowerLeft;
    // The text stands 20 points inside the bubble's edge: for a point at x = 300 it begins at 320,
    // or, flipped, ends at 280. Its Z is one higher, which keeps it in front of the bubble.
    for (Node* shown : {Replace(kChatText, text).At(at + Point(flipped ? -20 : 20, 16), side).Z(1021).get(),
                        Replace(kChatBubble, bubble).At(at, side).Z(1020).get()}) {
        NtfRunFadeOut2(shown, 1.9f, 0.2f);
        AddRemoveAction(shown, 2.2f);
    }
}

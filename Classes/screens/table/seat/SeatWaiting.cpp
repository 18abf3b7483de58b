// A seat between two hands: what its player waits for, its marks, and clearing it for the next deal.

#include <cmath>

#include "model/table/Join.h"
#include "screens/Screen.h"
#include "screens/table/panels/CardCounter.h"
#include "screens/table/seat/PickTimer.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatLayout.h"
#include "screens/table/seat/SeatOwner.h"

namespace {

// Empty for the two states without a picture. RefHelpTips handles a resting player through the
// table instead.
std::string_view WaitingPicture(SeatWait state) {
    switch (state) {
        case SeatWait::NextRound: return "ImgTxt/txtWaitNext.png";
        case SeatWait::Ready: return "ImgTxt/text_ready4.png";
        case SeatWait::OtherPlayers: return "ImgTxt/txt_OtherPlayer.png";
        case SeatWait::OtherTables: return "ImgTxt/txt_OtherTable.png";
        case SeatWait::MergingTables: return "ImgTxt/txt_MergeTable.png";
        case SeatWait::None:
        case SeatWait::Resting: break;
    }
    return {};
}

}  // namespace

// The table's buttons are refreshed before this seat's join is looked at, since they depend on the
// own player and must follow even when nobody sits here.
void CZunLyrSeat::RecvflagChange(JoinFlags before) {
    const CZunJoin* mine = table_.GetJoinSelf();
    table_.RefBottons();
    table_.ShowAddonBtn(mine && mine->Has(JoinFlag::AddOnOpen));
    if (mine) table_.TryflashSwitch();

    const CZunJoin* join = GetMyJoin();
    if (!join) return;
    if (!join->Has(JoinFlag::Ready)) {
        ShowAutoImg(join->Has(JoinFlag::AutoPlay));
        // A player who isn't ready but waits for something else has finished with the last hand
        // too, so it is cleared in the same way.
        if (RefHelpTips()) RecvReady();
        return;
    }
    // Only the change to ready clears the hand; `before` tells it from other flags changing while
    // the player is ready.
    if (!before.Has(JoinFlag::Ready)) RecvReady();
    // What a ready player waits for can still change, to the other tables of a tournament say.
    RefHelpTips();
}

void CZunLyrSeat::InitTips(const CZunJoin& join) {
    RefHelpTips();
    ShowAutoImg(join.Has(JoinFlag::AutoPlay));
    ResetDealerImg(join.Has(JoinFlag::Dealer));
}

// Shows what the player waits for and returns whether he waits at all. It does more than draw: it
// asks for the tournament's data during a rest, closes the rest timer once the table no longer
// rests, and clears the own seat when the player waits for others.
bool CZunLyrSeat::RefHelpTips() {
    const CZunJoin* join = GetMyJoin();
    const SeatWait state = join ? join->GetMyState() : SeatWait::None;
    waiting_tip_->removeAllChildren();
    if (const std::string_view file = WaitingPicture(state); !file.empty())
        AddTo(waiting_tip_, Picture(file)).Centered();

    if (state == SeatWait::Resting) {
        table_.RecvReqChampInf();
    } else if (!table_.IsTableRest()) {
        table_.CloseMidRestTimer();
    }
    if (state == SeatWait::OtherPlayers && IsRealSelf()) {
        table_.NtfRefDealProgress(0);
        table_.ResetQipai();
        ClearForWait();
    }
    return state != SeatWait::None;
}

// Works once per deal: the exchange resets `dealt_`, so further calls do nothing until a new deal
// sets it.
void CZunLyrSeat::RecvReady() {
    if (!std::exchange(dealt_, false)) return;
    ClearScore();
    ClearLastHand();
    if (IsRealSelf()) table_.NtfSelfReady();
}

void CZunLyrSeat::ClearForWait() {
    if (user_id_ == 0) return;
    rebuilt_ = false;
    ClearLastHand();
    ClearScore();
    table_.Counter().AutoMoveIn();
}

void CZunLyrSeat::ReadyToPlay() {
    if (!IsPlay()) return;
    rebuilt_ = false;
    ClearLastHand();
    waiting_tip_->removeAllChildren();
}

// Milder than ClearScore: the scores on the rows and the foul's picture and word stay.
void CZunLyrSeat::ClearSomeforReady() {
    RefHelpTips();
    ClearLastHand();
    round_score_->setVisible(false);
    removeChildByTag(kOutcome);
}

// The timer is closed before the cards go, so that it doesn't run on for a hand that has been
// cleared.
void CZunLyrSeat::ClearLastHand() {
    timer_->ClosePickTimer();
    ClearHandCard();
    ClearPickedCard();
    RemoveDrop();
    ResetDealerImg(false);
    ShowAnitEff(false);
}

void CZunLyrSeat::ShowDealerImg(int32_t dealerId) {
    deal_started_ = false;
    fantasy_hand_shown_ = false;
    // An empty seat has id 0 and must not match a dealer id of 0.
    ResetDealerImg(user_id_ != 0 && user_id_ == dealerId);
    if (!dealer_mark_->isVisible()) return;

    // The mark draws back before it darts home.
    const Point away = layout_.dealerSource - layout_.dealerLanding;
    // A point 50 units beyond the source, on the line from the landing. For the left seat, `away`
    // is (295, -192) with a length of about 352, which gives roughly (602, 68). Source and landing
    // must differ, or the division has no length to work with.
    const Point drawnBack = layout_.dealerSource + away * (50 / std::hypot(away.x, away.y));
    Describe(dealer_mark_)
        .At(layout_.dealerSource)
        .Run(act::sequence({act::delay(0.05f), act::moveTo(0.1f, drawnBack), act::delay(0.1f),
                            act::moveTo(0.1f, layout_.dealerLanding)}));
}

// Stops a flight under way as well; otherwise the mark would go on moving after it has been put in
// its place.
void CZunLyrSeat::ResetDealerImg(bool show) {
    Describe(dealer_mark_).Visible(show).At(layout_.dealerMark)->stopAllActions();
}

void CZunLyrSeat::ShowAutoImg(bool show) {
    auto_play_mark_->setVisible(show);
    if (IsRealSelf()) table_.ShowTuoCancelTips(show);
}

// The bottom seat has the table's button where the side seats have a word, so `fantasy_word_` must
// exist on the side seats.
void CZunLyrSeat::ShowAnitEff(bool show) {
    fantasy_mark_->setVisible(show);
    IsBottom() ? table_.ShowBTNAnti(show) : fantasy_word_->setVisible(show);
}

void CZunLyrSeat::ShowAntiButton(bool show, bool enabled) {
    if (fantasy_button_) fantasy_button_->SetEnable(enabled, show);
}

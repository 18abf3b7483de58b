// A round as the table screen sees it: the countdown, each deal, the own placement and the reveals.

#include <algorithm>

#include "model/table/Table.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/manager/TopBar.h"
#include "screens/table/panels/CardCounter.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"

// Before the deal

void CZunLyrTable::RecvWillDeal(int seconds) {
    RemoveMsgBx(false);
    const CZunJoin* mine = GetJoinSelf();
    if (mine && !mine->Has(JoinFlag::Seated) && !mine->Has(JoinFlag::Tournament)) ShowChangeLeave(true);
    // The table is made ready even when no countdown follows, hence before the test of `seconds`.
    NtfReadyToPlay();
    if (seconds <= 0) return;
    // A second notice starts the count afresh.
    CloseWillDealTimer();
    // CloseWillDealTimer puts the default back into this field, so the new value has to be set
    // after it.
    deal_seconds_left_ = static_cast<float>(std::min(seconds, kLongestDealCountdown));
    schedule(&CZunLyrTable::RefWillDealTimer);
}

void CZunLyrTable::RefWillDealTimer(float elapsed) {
    // Whatever the last round left, even what arrives during the count, goes before the deal. Only the table in sight
    // opens its counter for it: a hidden table's stays as the player left it until its deal.
    RemoveAntiLyr();
    RemoveForTableRef(IsActiveTBL());
    // A missing numeral marks the first call of a count, which creates it and sets the interval to
    // one second.
    auto* numeral = child<Skeleton>(kDealCountdown);
    if (!numeral) {
        numeral = Replace(kDealCountdown, Animation("daojishi321-3action")).At(width() / 2, 465).Z(100);
        schedule(&CZunLyrTable::RefWillDealTimer, 1);
    }
    // Rounding absorbs the uneven ticks. From 3, a first tick of 0.02 leaves 2.98 and plays "03";
    // 1.98 and 0.98 then play "02" and "01", and the next tick falls below 0.5 and ends the count.
    deal_seconds_left_ -= elapsed;
    if (const int whole = static_cast<int>(deal_seconds_left_ + 0.5f); whole > 0) {
        const std::string movement = Format("0%d", whole);
        numeral->play(movement);
        numeral->setVisible(numeral->movement() == movement);  // there are numerals only up to nine
    }
    if (deal_seconds_left_ < 0.5f) CloseWillDealTimer();
}

// Harmless when no count runs. The numeral must go as well, since the next count knows its first
// call by its absence.
void CZunLyrTable::CloseWillDealTimer() {
    deal_seconds_left_ = kDealCountdownSeconds;
    unschedule(&CZunLyrTable::RefWillDealTimer);
    removeChildByTag(kDealCountdown);
}

void CZunLyrTable::NtfReadyToPlay() {
    for (CZunLyrSeat* seat : seats_) {
        seat->ClearScore();
        seat->ReadyToPlay();
    }
    NtfRefDealProgress(0);
    EndPlacing();
    ResetQipai();
    ClearCardHelp();
}

// Differs from NtfReadyToPlay in two ways: the own seat is left as it is, and the model is readied
// for a new round along with the screen.
void CZunLyrTable::NtfSelfReady() {
    for (CZunLyrSeat* seat : seats_) {
        if (!seat->IsRealSelf()) seat->ClearSomeforReady();
    }
    if (CZunTable* table = GetTable()) table->ReadyNewRound();
    NtfRefDealProgress(0);
    EndPlacing();
    ResetQipai();
    ClearCardHelp();
}

// The screen is cleared and the dealer shown even without a model. NtfReadyToPlay sets the
// progress to 0, so the true deal number is drawn after it.
void CZunLyrTable::RecvStartGame(int32_t dealerId) {
    RemoveMsgBx(false);
    NtfReadyToPlay();
    ShowDealer(dealerId);
    const CZunTable* table = GetTable();
    if (!table) return;
    NtfRefDealProgress(table->dealNumber);
    for (const CZunJoin* join : table->Seated()) {
        CZunLyrSeat* seat = GetSeatLyrBy(join->accountId);
        if (seat && join->Has(JoinFlag::Fantasy)) seat->ShowAnitEff(true);
    }
}

void CZunLyrTable::ShowDealer(int32_t dealerId) {
    ShowShuffleTitle();
    for (CZunLyrSeat* seat : seats_) seat->ShowDealerImg(dealerId);
    ShowRebuyBtn(IsCanRebuy());
}

void CZunLyrTable::ShowShuffleTitle() {
    RefBottons();
    FadeAway(Add(Picture("ImgTxt/quanwei_Text.png")).CornerAt(width() / 2 - 120, height() - 100).Z(10), 1.5f, 0.5f);
}

void CZunLyrTable::NtfRefDealProgress(int dealNumber) {
    if (CZunTableMngTop* bar = GetTopBar()) bar->RefDealProgress(GetSwitchIndex(), dealNumber);
}

// The deal

void CZunLyrTable::RecvHandCard() {
    // The stage's box may hold a question of the table in sight.
    if (IsActiveTBL() && GetJoinSelf() && !SelfHas(JoinFlag::AutoPlay)) g_stage->PopLyrByTag(StageTag::MessageBox);
}

void CZunLyrTable::StartDealCardAnima(const CZunJoin& join) {
    // The server asks the player for a placement of these cards.
    if (join.IsRealSelf()) pick_sent_ = false;
    // Only a round's first deal ends the countdown and clears the last round's remains; from the
    // second on, the table stays as it is.
    if (GetTable() && GetTable()->dealNumber <= 1) {
        CloseWillDealTimer();
        RemoveForTableRef();
    }
    counter_->AutoMoveIn();
    if (CZunLyrSeat* seat = GetSeatLyr(join.seat)) seat->StartDealAnima();
}

// Runs for each player's deal: everyone's timer starts here, but the steps after the IsRealSelf
// test concern the own hand alone.
void CZunLyrTable::SeatDealfinish(CZunLyrSeat& seat, const CZunJoin& join) {
    seat.ShowPickTimer(join);
    if (CZunLyrAnti* fantasy = GetAntiLyr()) fantasy->UpdateAntiPickTimer(join);
    if (CZunTableMng* manager = GetParent()) manager->RefDealNum(table_id_);
    if (!join.IsRealSelf()) return;
    TryflashSwitch();
    // A Fantasy Land hand gets its own board. An ordinary one waits for UpdateOKBTN, which is
    // called again and again until the cards have turned.
    join.Has(JoinFlag::Fantasy) ? CreateAntiHandLyr() : schedule(&CZunLyrTable::UpdateOKBTN);
}

// Stays scheduled while a card is still face down, and takes itself off once all are turned. The
// limit then picks the button: submit for the first deal, automatic placing for a street, neither
// for a player who is not in play.
void CZunLyrTable::UpdateOKBTN() {
    if (!OwnSeat().IsAllTurned()) return;
    unschedule(&CZunLyrTable::UpdateOKBTN);
    RefCardHelp();
    const CZunJoin* mine = GetJoinSelf();
    const bool playing = mine && mine->IsRealPlay();
    ShowBTNSubmit(playing && pick_limit_ == PickLimit::kFirstDeal);
    ShowBTNAutoPick(playing && pick_limit_ == PickLimit::kStreet);
}

// Needs a hidden table and a hand that has been dealt. In Fantasy Land the button lights only
// while the player's deal number is 0.
void CZunLyrTable::TryflashSwitch() {
    const CZunJoin* mine = GetJoinSelf();
    if (!GetTopBar() || IsActiveTBL() || !mine || !mine->Has(JoinFlag::Dealt)) return;
    if (mine->Has(JoinFlag::Fantasy) && mine->dealNumber > 0) return;
    GetTopBar()->ShowSwitchflag(GetSwitchIndex());
}

// The own placement

bool CZunLyrTable::SubmitTempPickToServer() {
    const CZunJoin* mine = GetJoinSelf();
    if (!mine) return false;
    CZnPickArg pick;
    // Rows are kept only for Fantasy Land, so their presence tells where the cards lie. The count
    // is not checked, as a draft may be incomplete, and pick_sent_ stays as it was, so the final
    // placement can still go.
    if (fantasy_rows_.empty()) {
        CopyPickedToMsg(pick, *mine, OwnSeat(), kPlacedCardCount);
    } else {
        CopyPickAryToMsg(pick, *mine, fantasy_rows_, pick_limit_.needed);
    }
    CZnCSPickTmp::PostToSever(pick);
    return true;
}

bool CZunLyrTable::TrySendPickToServer() {
    const CZunJoin* mine = GetJoinSelf();
    // A placement sent as final stands, whatever "确 定" shows until the reveal.
    if (!mine || pick_sent_) return true;
    CZnPickArg pick;
    const bool fantasy = !fantasy_rows_.empty();
    if (fantasy) pick_limit_ = PickLimit::kFantasy;
    // With a limit of 5 and 4 cards placed, the counts differ and nothing is sent.
    const int count = fantasy ? CopyPickAryToMsg(pick, *mine, fantasy_rows_, pick_limit_.needed)
                              : CopyPickedToMsg(pick, *mine, OwnSeat(), pick_limit_.needed);
    // Nothing to place is no placement, and an arrangement that falls short stays on its board.
    if (count == 0 || count != pick_limit_.needed) return false;

    RemoveAntiLyr();
    mine->SafeTestSendPikup(count, pick);
    SendPick(pick);
    // The cards are locked only after the placement has gone; a short one has returned above and
    // can still be changed.
    OwnSeat().LockDragOnPickup();
    return true;
}

// The flag guards against a second final placement. It falls when the own cards are dealt, when
// placing ends, and when a refresh lays out the own hand afresh.
bool CZunLyrTable::SendPick(const CZnPickArg& pick) {
    if (pick_sent_) return false;
    CZnCSPick::PostToSever(pick);
    pick_sent_ = true;
    return true;
}

// What goes out is a draft: the submit button comes up for the player to confirm, and until then
// the server already has this arrangement.
void CZunLyrTable::AutoPlaceCards() {
    if (!GetJoinSelf()) return;
    OwnSeat().AutoPickUpCards();
    ShowBTNAutoPick(false);
    ShowBTNSubmit(true);
    SubmitTempPickToServer();
}

// The two buttons are hidden last because RemoveAntiLyr calls ShowBottons(true) when it takes a
// board away.
void CZunLyrTable::EndPlacing() {
    unschedule(&CZunLyrTable::UpdateOKBTN);
    pick_limit_ = {};
    pick_sent_ = false;
    fantasy_rows_.clear();
    RemoveAntiLyr();
    ShowBTNSubmit(false);
    ShowBTNAutoPick(false);
}

// Fantasy Land

CZunLyrAnti* CZunLyrTable::GetAntiLyr() const {
    return child<CZunLyrAnti>(kFantasyBoard);
}

void CZunLyrTable::CreateAntiHandLyr() {
    const CZunJoin* mine = GetJoinSelf();
    if (!mine || !mine->Has(JoinFlag::Fantasy) || mine->Has(JoinFlag::Picked) || mine->pickSecondsLeft <= 0) return;
    // The board that was sent may be looked at again, but no fresh one replaces it.
    if (!GetAntiLyr() && pick_sent_) return;
    if (!GetAntiLyr()) Add(CZunLyrAnti::create(*this)).Z(1002).Tag(kFantasyBoard);
    // A board that is already there moves in again instead of being built anew, so its arrangement
    // is kept.
    GetAntiLyr()->MoveInAnti();
    ShowBTNAnti(true);
}

// Does nothing without a board, so callers need not check. The manager's buttons come back only if
// this screen is visible, as a hidden table must not change what is shown over another.
void CZunLyrTable::RemoveAntiLyr() {
    if (!GetAntiLyr()) return;
    removeChildByTag(kFantasyBoard);
    if (isVisible() && GetParent()) GetParent()->ShowSomeBTN(true);
    ShowBottons(true);
}

void CZunLyrTable::RecvTempPickAnti(std::span<const CZnPickCrd> rows) {
    OwnSeat().RefPickAntiCrds(rows);
    SaveTempPickAnti(rows);
}

// Reveals

void CZunLyrTable::RecvShowPicked(int32_t accountId, int newDiscards) {
    if (CZunLyrSeat* seat = GetSeatLyrBy(accountId)) {
        seat->ShowPickedCard();
        // The board has to show the reveal before EndPlacing below, which removes it when the seat
        // is the own one.
        if (GetAntiLyr() && seat->GetMyJoin()) GetAntiLyr()->ShowPicked1(*seat->GetMyJoin());
        if (seat->IsRealSelf()) {
            EndPlacing();
            RefDropHelp(newDiscards);
            ShowMyHandCrdBkg(nullptr);
        }
    }
    RefCardHelp();
}

void CZunLyrTable::RecvAntiPickOver(int32_t accountId) {
    if (CZunLyrSeat* seat = GetSeatLyrBy(accountId)) seat->AntiPickOver();
    if (CZunLyrAnti* fantasy = GetAntiLyr()) fantasy->AntiPickOver(accountId);
}

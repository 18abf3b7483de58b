// A seat's cards during a hand: the deal, the own player's dragging, and the reveal.

#include <array>
#include <optional>

#include "model/player/CardPictures.h"
#include "model/table/Join.h"
#include "screens/Screen.h"
#include "screens/table/seat/PickTimer.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatLayout.h"
#include "screens/table/seat/SeatOwner.h"

namespace {

constexpr float kDealPause = 0.1f;
// Shorter than a flight, so the next back sets off while the one before is still in the air.
constexpr float kSecondsBetweenCards = 0.15f;
constexpr float kFlightSeconds = 0.2f;

bool IsFantasyDeal(int count) {
    // Strictly more than a full board holds: a hand of exactly that many cards does not count as
    // one.
    return count > static_cast<int>(kPlacedCardCount);
}

}  // namespace

// The deal

void CZunLyrSeat::StartDealAnima() {
    // Stopping first means that a second call restarts the deal instead of running two at once.
    StopDeal();
    scheduleOnce(&CZunLyrSeat::RunDealCardAnima, kDealPause);
}

void CZunLyrSeat::StopDeal() {
    unschedule(&CZunLyrSeat::RunDealCardAnima);
    unschedule(&CZunLyrSeat::ShowHandCard);
    flying_backs_->removeAllChildren();
}

bool CZunLyrSeat::CanRunDealAnima(const CZunJoin& join) const {
    // An ordinary hand flies in for every street. A Fantasy Land hand does so once, and only if
    // the seat was not rebuilt in the middle of it.
    return join.Has(JoinFlag::InHand) && (!join.Has(JoinFlag::Fantasy) || (!rebuilt_ && !deal_started_));
}

void CZunLyrSeat::RunDealCardAnima() {
    const CZunJoin* join = GetMyJoin();
    if (!join) return;
    // Skipping the flight still goes through EndDeal, because the table waits for no other word
    // that this seat is done.
    if (!CanRunDealAnima(*join)) return EndDeal();
    deal_started_ = true;
    if (!join->Has(JoinFlag::Fantasy)) ClearHandCard();
    if (IsBottom()) table_.ShowMyHandCrdBkg(join);
    FlyBacks(*join);
}

void CZunLyrSeat::FlyBacks(const CZunJoin& join) {
    // A Fantasy Land hand flies in as the five of a first deal.
    const int count = IsFantasyDeal(join.GetHandCount()) ? kFirstDealCards : join.GetHandCount();
    constexpr std::array<float, kFirstDealCards> kFanDegrees{-60, -30, 80, 30, 10};
    // Where back i lands, or nothing for a count that is neither a street nor a first deal. At the
    // left, a street's backs land at x = 300, 305 and 310, almost on top of each other; the own
    // first five land 70 apart, at 135, 205, 275, 345 and 415.
    const auto landing = [&](int i) -> std::optional<Point> {
        const auto step = static_cast<float>(i);
        const bool street = count == kStreetCards;
        if (!street && count != kFirstDealCards) return std::nullopt;
        if (id_ == CZnSeatId::Left) return street ? Point(300 + 5 * step, 100) : Point(135, 177);
        if (id_ == CZnSeatId::Right) {
            return street ? Point(width() - 363 + 5 * step, 100) : Point(width() - 175, 177);
        }
        const Point first = IsRealSelf() ? (count < 4 ? Point(206, 310) : Point(135, 20))
                                         : (count < 4 ? Point(480, 15) : Point(150, 40));
        return first + Point(70 * step, 0);
    };
    // The backs wait in a pile where the cards come from, and leave it one after the other.
    for (int i = 0; i < count; ++i) {
        const std::optional<Point> to = landing(i);
        if (!to) break;
        NtfPlayLicensing();
        auto back = AddTo(flying_backs_, Picture(GetCrdBkgA()))
                        .At(layout_.dealSource, anchor::kLowerLeft)
                        .Stretch(layout_.card)
                        .Z(IsBottom() ? i : 0);
        // Only five backs at a side seat are tilted into a fan, so the index stays within the five
        // angles.
        if (!IsBottom() && count == kFirstDealCards) back.Rotate(kFanDegrees.at(static_cast<size_t>(i)));
        back.Run(act::sequence(
            {act::delay(kSecondsBetweenCards * static_cast<float>(i)), act::moveTo(kFlightSeconds, *to)}));
    }
    // The hand replaces the backs when the last one is due to leave the pile: 0.15 × 2 = 0.3
    // seconds for three cards, 0.15 × 4 = 0.6 for five.
    scheduleOnce(&CZunLyrSeat::ShowHandCard, kSecondsBetweenCards * static_cast<float>(count - 1));
}

void CZunLyrSeat::ShowHandCard() {
    StopDeal();
    const CZunJoin* join = GetMyJoin();
    if (!join) return;
    ClearNewPick();
    // A Fantasy Land hand is laid out once in its round.
    if (!fantasy_hand_shown_ && join->Has(JoinFlag::InHand)) {
        // Stays false for an ordinary hand, so that each street is laid out in its turn. Once it
        // is true, later calls go straight to EndDeal.
        fantasy_hand_shown_ = join->Has(JoinFlag::Fantasy);
        ClearHandCard();
        if (!IsBottom()) {
            ShowOtherHand(*join);
        } else {
            if (!IsRealSelf()) ShowHandSider(*join);
            if (IsRealSelf()) ShowHandBottom(*join, true);
        }
    }
    EndDeal();
}

void CZunLyrSeat::EndDeal() {
    // Read from the model and not simply set, since the player may have dropped out of the hand
    // during the flight.
    dealt_ = IsPlay();
    if (const CZunJoin* join = GetMyJoin()) table_.SeatDealfinish(*this, *join);
}

// Own cards go to the rows in which they can be dragged, another player's to the nodes that show
// backs. A Fantasy Land hand is a fan for both.
CZunNdPoker* CZunLyrSeat::RowForDeal(int count) const {
    if (count == kStreetCards) return IsRealSelf() ? &GetPokerNd(kHandRow) : three_backs_;
    if (count == kFirstDealCards) return IsRealSelf() ? &GetPokerNd(RowId::Bottom) : fan_;
    return IsFantasyDeal(count) ? fan_ : nullptr;
}

// Lays out at once, without flight or flip, the hand that the model holds. The bottom seat with up
// to five cards is handled first; side seats and Fantasy Land hands follow below and show backs
// only.
void CZunLyrSeat::InitHandCard(const CZunJoin& join) {
    if (!join.Has(JoinFlag::Dealt)) return;
    const int count = join.GetHandCount();
    if (IsBottom() && count <= kFirstDealCards) {
        table_.ShowMyHandCrdBkg(&join);
        if (!IsRealSelf()) {
            if (count == kStreetCards) three_backs_->ShowPokerBkgCards();
            if (count == kFirstDealCards) fan_->ShowPokerBkgCards();
            return;
        }
        // The first five cards begin in the bottom row, and move only among the rows.
        const bool firstDeal = count == kFirstDealCards;
        table_.SetPickLimit(firstDeal ? PickLimit::kFirstDeal : PickLimit::kStreet);
        table_.ShowBTNSubmit(count > kStreetCards);
        table_.ShowBTNAutoPick(count == kStreetCards);
        GetPokerNd(firstDeal ? RowId::Bottom : kHandRow).AddPokerCards(join.hand, false);
        // With fewer cards than a street there is nothing to place, so the empty slots stay shut.
        if (count >= kStreetCards) board_.EnableAllEmpty();
        if (firstDeal) DisableHand();
        return;
    }
    CZunNdPoker* row = count == kStreetCards ? &GetPokerNd(kHandRow) : nullptr;
    if (count == kFirstDealCards || IsFantasyDeal(count)) row = fan_;
    // Once the own Fantasy Land hand is sent, its cards stand in the rows, which the backs would cover.
    const bool sent = IsRealSelf() && join.Has(JoinFlag::Picked);
    // A count that is no street, first deal or Fantasy Land hand has no row and shows nothing.
    if (!row) return;
    if (!sent) row->ShowPokerBkgCards();
    // Past this line there is only a Fantasy Land hand at the bottom, which is arranged on a board
    // of its own.
    if (!IsBottom() || !IsFantasyDeal(count)) return;
    table_.SetPickLimit(PickLimit::kFantasy);
    table_.CreateAntiHandLyr();
}

void CZunLyrSeat::ShowOtherHand(const CZunJoin& join) {
    if (CZunNdPoker* row = RowForDeal(join.GetHandCount())) row->ShowPokerBkgCards();
}

/// The bottom player's hand as a spectator sees it.
void CZunLyrSeat::ShowHandSider(const CZunJoin& join) {
    const int count = join.GetHandCount();
    // Without this, a Fantasy Land player who holds no cards yet would get a fan of backs from the
    // last test.
    if (count == 0) return;
    if (count == kStreetCards) return three_backs_->ShowPokerBkgCards();
    if ((join.Has(JoinFlag::Fantasy) || count == kFirstDealCards) && !join.Has(JoinFlag::Picked)) {
        fan_->ShowPokerBkgCards();
    }
}

void CZunLyrSeat::ShowHandBottom(const CZunJoin& join, bool flip) {
    // Everything is locked first, so that cards of earlier streets stay put; the empty slots are
    // opened again only once the new cards lie in their row.
    board_.LockAll();
    const int count = join.GetHandCount();
    if (count > kFirstDealCards) {
        // A sent Fantasy Land hand already lies in the rows, so no fan is shown for it.
        if (!join.Has(JoinFlag::Fantasy) || join.Has(JoinFlag::Picked)) return;
        table_.SetPickLimit(PickLimit::kFantasy);
        return fan_->ShowPokerBkgCards();
    }
    const bool firstDeal = count == kFirstDealCards;
    table_.SetPickLimit(firstDeal ? PickLimit::kFirstDeal : PickLimit::kStreet);
    GetPokerNd(firstDeal ? RowId::Bottom : kHandRow).AddPokerCards(join.hand, flip);
    board_.EnableAllEmpty();
    if (firstDeal) DisableHand();
}

bool CZunLyrSeat::IsAllTurned() const {
    // Both rows are asked because the own cards begin in the bottom row on the first deal and in
    // the hand row on a street.
    return GetPokerNd(RowId::Bottom).IsTurned() && GetPokerNd(kHandRow).IsTurned();
}

void CZunLyrSeat::RefSelfHandCard(const CZunJoin& join) {
    if (!IsRealSelf()) return;
    // The cards of this deal may be spread over hand and rows. They all have to go before the hand
    // is laid out again, or they would appear twice.
    CancelPickUp();
    ShowHandBottom(join, false);
}

void CZunLyrSeat::CancelPickUp() {
    ClearHandCard();
    // Locked cards belong to earlier streets and stay.
    for (CZunNdPoker* row : PlacedRows()) row->ClearUnlockedPokerNd();
}

CardBoard::Placement CZunLyrSeat::KeepPlacement() const {
    return IsRealSelf() ? board_.KeepPlacement() : CardBoard::Placement();
}

void CZunLyrSeat::RestorePlacement(const CardBoard::Placement& placement) {
    const CZunJoin* join = GetMyJoin();
    if (!IsRealSelf() || !join) return;
    board_.RestorePlacement(placement);
    // The buttons are set again only for a street that is not yet sent. InitHandCard had set them
    // as if nothing was placed; with the cards back in the rows, the count may already be enough
    // to submit.
    if (!join->Has(JoinFlag::Dealt) || join->Has(JoinFlag::Picked) || join->GetHandCount() != kStreetCards) return;
    const bool enough = GetCurPickNum() >= PickLimit::kStreet.needed;
    table_.ShowBTNAutoPick(!enough);
    table_.ShowBTNSubmit(enough);
}

// Placing

CardBoard::Rules CZunLyrSeat::DragRules() const {
    const PickLimit limit = table_.GetPickLimit();
    // Only on a street can a card go back to the hand. On the first deal the hand row is locked,
    // and the five move among the rows.
    return {.placementLimit = limit.placement, .returnsToHand = limit == PickLimit::kStreet};
}

bool CZunLyrSeat::OnTouchBegan(const Touch& touch) {
    // A new touch starts clean: an earlier press is forgotten, and a card still held from an
    // earlier drag goes back.
    pressed_ = nullptr;
    board_.ResetSelCrdNd();
    if (IsLocked() || !isVisible()) return false;
    pressed_ = buttons_.Offer(touch);
    // Buttons come before cards, and only the own seat lets a card be picked up. A touch that
    // merely lies on the seat is claimed too, though OnTouchMoved and OnTouchEnded then return
    // false for it.
    return pressed_ || (IsRealSelf() && board_.PickUp(touch)) || IsTouchOn(this, touch);
}

bool CZunLyrSeat::OnTouchMoved(const Touch& touch) {
    // Without a card in hand the move stays unused, so that a swipe that began on a button still switches tables.
    if (!board_.Dragged()) {
        if (pressed_) pressed_->OnTouchMoved(touch);
        return false;
    }
    board_.Follow(touch, DragRules());
    return true;
}

bool CZunLyrSeat::OnTouchEnded(const Touch& touch) {
    // pressed_ is emptied before the button's handler runs, so that a handler which changes the
    // seat finds no press left over.
    if (CZunLayer* button = std::exchange(pressed_, nullptr)) {
        button->OnTouchEnded(touch);
        return true;
    }
    if (!board_.Dragged()) return false;
    // Only a card that changed its place sets the buttons and reports to the server. A refused
    // card gets a tip, and one put back needs nothing.
    switch (board_.Release(touch, DragRules())) {
        case CardBoard::Drop::Moved: ChangeBTNSubPick(); break;
        case CardBoard::Drop::OverLimit: NtfShowTipsA("布牌数量已达上限，{0xFF0000不能继续摆牌}"); break;
        case CardBoard::Drop::PutBack: break;
    }
    return true;
}

bool CZunLyrSeat::OnTouchCancelled(const Touch& touch) {
    if (CZunLayer* button = std::exchange(pressed_, nullptr)) return button->OnTouchCancelled(touch);
    if (!board_.ResetSelCrdNd()) return false;
    // Taking the card back may alter the number placed, so the buttons and the server's copy are
    // brought up to date, as after a drop.
    ChangeBTNSubPick();
    return true;
}

void CZunLyrSeat::DrawTopNode(engine::Renderer& renderer) {
    if (isVisible() && board_.Dragged()) board_.Dragged()->redrawOnTop(renderer);
}

void CZunLyrSeat::ChangeBTNSubPick() {
    // The two buttons exclude each other: below the number that a street needs, auto-pick is
    // offered, and from that number on, submit. The report goes out in either case.
    const bool enough = GetCurPickNum() >= PickLimit::kStreet.needed;
    table_.ShowBTNAutoPick(!enough);
    table_.ShowBTNSubmit(enough);
    table_.SubmitTempPickToServer();
}

void CZunLyrSeat::AutoPickUpCards() {
    const CZunJoin* join = table_.GetJoinSelf();
    // First deals and Fantasy Land hands hold more cards than a street and are left to the player.
    // A spectator's join is passed over as well.
    if (!IsRealSelf() || !join || join->Has(JoinFlag::Spectator) || join->GetHandCount() > kStreetCards) return;
    board_.PlaceHighest(PickLimit::kStreet.needed);
}

void CZunLyrSeat::LockHandCard() {
    board_.ResetSelCrdNd();
    DisableHand();
    fan_->LockAllCrdNd();
    // At the bottom these are only a spectator's backs, but at the side they are the last of
    // rows_.
    three_backs_->ClearPokerNd();
}

void CZunLyrSeat::LockDragOnPickup() {
    // Comes first, so that a card in mid-drag is back in a slot before the slots are fixed.
    LockHandCard();
    // The placed cards stay in this deal, so that a second press sends the same placement.
    for (const CZunNdPoker* row : PlacedRows()) {
        for (CZunCardNd* slot : row->GetCrdNds()) slot->movable = false;
    }
}

void CZunLyrSeat::RefPickAntiCrds(std::span<const CZnPickCrd> rows) {
    ClearPickedCard();
    ClearHandCard();
    int placed = 0;
    // placed runs on from row to row and ends as the number of cards on the board. A span shorter
    // than the board leaves the remaining rows empty, and extra entries are ignored.
    for (size_t i = 0; i < std::min(rows.size(), kRowCount); ++i) rows_[i]->AddAntiPickCrd(placed, rows[i]);
    if (placed == 0) fan_->ShowPokerBkgCards();
    // Submit waits for the full count, unlike on a street, since a Fantasy Land hand is placed in
    // one go.
    table_.ShowBTNSubmit(placed == PickLimit::kFantasy.needed);
    table_.ShowBTNAutoPick(false);
}

// The reveal

void CZunLyrSeat::ShowPickedCard() {
    CZunJoin* join = GetMyJoin();
    if (!join) return;
    StopDeal();
    timer_->ClosePickTimer();
    ClearHandCard();
    if (IsRealSelf()) {
        // What is still in the own hand stays in view during the reveal, but locked. Another
        // player's hand is just cleared.
        GetPokerNd(kHandRow).AddPokerCards(join->hand, false);
        DisableHand();
        table_.ShowBTNSubmit(false);
        table_.ShowBTNAnti(false);
        table_.ShowBTNAutoPick(false);
    }
    ShowBustAnti(*join);
    int nextIndex = 0;
    for (size_t i = 0; i < kRowCount; ++i) {
        // nextIndex is carried through the three rows instead of starting at 0 in each. Only
        // another player's cards flip, as the own ones have been face up all along.
        rows_[i]->AddPokerCards(nextIndex, join->rows[i], !IsRealSelf());
        rows_[i]->ShowPokerEff(join->rows[i], id_);
    }
}

void CZunLyrSeat::AntiPickOver() {
    if (!GetMyJoin()) return;
    StopDeal();
    timer_->ClosePickTimer();
    // Hand and rows are emptied before the backs go in, so that no face remains beside them.
    ClearHandCard();
    ClearPickedCard();
    ShowAntiCardBkg();
}

void CZunLyrSeat::ShowAntiCardBkg() {
    for (CZunNdPoker* row : PlacedRows()) row->ShowPokerBkgCards();
}

void CZunLyrSeat::InitPickedCard(const CZunJoin& join) {
    // A player who is ready for the next hand has done with the last one, so its rows are not
    // rebuilt.
    if (!join.Has(JoinFlag::InHand) || join.Has(JoinFlag::Ready)) return;
    // Set here because a rebuilt seat may never run a deal, and its cards must still be cleared
    // when the player is ready again.
    dealt_ = true;
    int nextIndex = 0;
    for (size_t i = 0; i < kRowCount; ++i) rows_[i]->InitPokerCards(nextIndex, join.rows[i], IsRealSelf());
    ShowBustAnti(join);
}

// Clearing

void CZunLyrSeat::ClearHandCard() {
    // A dragged card may come from one of the rows cleared below, so the drag has to end first.
    board_.ResetSelCrdNd();
    for (CZunNdPoker* row : {&GetPokerNd(kHandRow), three_backs_, fan_}) row->ClearPokerNd();
}

void CZunLyrSeat::ClearPickedCard() {
    board_.ResetSelCrdNd();
    for (CZunNdPoker* row : PlacedRows()) row->ClearPokerNd();
}

void CZunLyrSeat::ClearNewPick() {
    // Resets a flag on the rows only; the cards remain, in contrast to ClearPickedCard.
    for (CZunNdPoker* row : PlacedRows()) row->ClearPokerNdflag();
}

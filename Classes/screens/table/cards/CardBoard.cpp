/*
 * Runs one drag at a time over a seat's rows and hand, and moves cards by exchanging whole slot
 * nodes. PickUp sets dragged_, Follow moves it and keeps the lit slot in target_, and Release
 * swaps the two or puts the card back; outside a drag both are null. PlaceHighest, LockAll and
 * RestorePlacement cancel a drag before they start. A slot's parent and tag say where it stands
 * and both change in a swap, so a pointer held across one no longer means the same place.
 */
#include "screens/table/cards/CardBoard.h"

#include <utility>

#include "model/rules/Scoring.h"

namespace {

constexpr int kRestingZ = 100;
constexpr int kLiftedZ = 101;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftSeconds = 0.1f;

CZunNdPoker& RowOf(const CZunCardNd& slot) {
    return static_cast<CZunNdPoker&>(*slot.parent());
}

// Raises the row along with the slot, as the slot's own order counts only among its siblings and
// other rows could still cover it.
void ReorderNode(CZunCardNd& slot, bool top) {
    slot.setZ(top ? kLiftedZ : kRestingZ);
    slot.parent()->setZ(slot.z());
}

void Grow(CZunCardNd& slot, float scale) {
    slot.stopAllActions();
    slot.runAction(act::scaleTo(kLiftSeconds, scale));
}

void Settle(CZunCardNd& slot, CZunNdPoker& row, int tag) {
    if (slot.parent() != &row) row.addChild(&slot);
    // The tag goes before the position, because HomeOf works from it: tag 1002 is index 2, two
    // pitches from the left.
    slot.setTag(tag);
    slot.setZ(kRestingZ);
    slot.setPosition(row.HomeOf(slot));
    slot.ShowNewImg(slot.IsPicked() && !slot.IsEmpty());
}

}  // namespace

bool CardBoard::PickUp(const Touch& touch) {
    ResetSelCrdNd();
    for (const CZunNdPoker* row : rows_) {
        CZunCardNd* slot = row->TouchHitCard(touch);
        if (!slot) continue;
        // A slot that may not be picked ends the search; later rows are not tried.
        if (!slot->CanPick()) return false;
        dragged_ = slot;
        last_touch_ = touch.location;
        ReorderNode(*slot, true);
        Grow(*slot, kLiftedScale);
        return true;
    }
    return false;
}

void CardBoard::Follow(const Touch& touch, const Rules& rules) {
    if (!dragged_) return;
    // Moves by the finger's step since the last touch, so the card keeps its offset from the
    // finger. From (100, 50) to (104, 47) it moves by (4, -3).
    dragged_->setPosition(dragged_->position() + touch.location - std::exchange(last_touch_, touch.location));
    ShowPlaceflag(TargetUnder(touch, rules));
}

CardBoard::Drop CardBoard::Release(const Touch& touch, const Rules& rules) {
    if (!dragged_) return Drop::PutBack;
    CZunCardNd* under = rules.handKeepsOrder && IsReorderingHand(touch) ? nullptr : TouchHitCrdNd(touch);
    // A hand card let go on an empty slot with the limit reached. It bars LastResort, which would
    // otherwise return that very slot, and picks the result reported below.
    const bool overLimit = under && under->IsEmpty() && dragged_->IsInHand() && IsAtLimit(rules);
    CZunCardNd* target = target_ || overLimit ? target_ : LastResort(under, rules);
    if (!target || !target->CanMove()) {
        ResetSelCrdNd();
        return overLimit ? Drop::OverLimit : Drop::PutBack;
    }
    // Before the swap, while the card is still a child of its old row; afterwards the old row
    // would keep the raised order.
    ReorderNode(*dragged_, false);
    NtfSwapCardNd(*dragged_, *target);
    Land();
    OrderCards();
    return Drop::Moved;
}

bool CardBoard::ResetSelCrdNd() {
    if (!dragged_) return false;
    dragged_->setPosition(RowOf(*dragged_).HomeOf(*dragged_));
    ReorderNode(*dragged_, false);
    Land();
    return true;
}

// Ends every drag: forgets the card, shrinks it to its normal size and puts out the lit slot. The
// callers place the card first.
void CardBoard::Land() {
    Grow(*std::exchange(dragged_, nullptr), 1);
    ShowPlaceflag(nullptr);
}

void CardBoard::ShowPlaceflag(CZunCardNd* target) {
    if (target_) target_->ShowfrmImg(false);
    target_ = target;
    if (target_) target_->ShowfrmImg(true);
}

CZunNdPoker* CardBoard::RowUnder(const Touch& touch) const {
    for (CZunNdPoker* row : rows_) {
        // The hit area is in the space of the row's parent, hence worldToParent. Where areas
        // overlap, the earlier row wins.
        if (row->HitRect().contains(row->worldToParent(touch.location))) return row;
    }
    return nullptr;
}

CZunCardNd* CardBoard::TouchHitCrdNd(const Touch& touch) const {
    const CZunNdPoker* row = RowUnder(touch);
    return row ? row->TouchHitCard(touch, dragged_) : nullptr;
}

CZunCardNd* CardBoard::CardUnder(const Touch& touch, const CZunNdPoker& row, const Rules& rules) const {
    if (!rules.swapsAcrossAreas) return row.TouchHitCard(touch, dragged_);
    // Here empty slots are passed over, while the search in a single row above may return one.
    for (const CZunNdPoker* line : rows_) {
        if (CZunCardNd* slot = line->TouchHitCard(touch, dragged_); slot && !slot->IsEmpty()) return slot;
    }
    return nullptr;
}

bool CardBoard::IsAtLimit(const Rules& rules) const {
    return rules.placementLimit > 0 && GetCurPickNum() >= rules.placementLimit;
}

CZunCardNd* CardBoard::TargetUnder(const Touch& touch, const Rules& rules) const {
    const CZunNdPoker* row = RowUnder(touch);
    if (!row || (rules.handKeepsOrder && IsReorderingHand(touch))) return nullptr;
    // Tested before the limit, since exchanging two cards leaves the number placed as it was. With
    // limit 2 and two cards placed, a third from the hand can still light a placed card, but no
    // gap.
    if (CZunCardNd* slot = CardUnder(touch, *row, rules); slot && slot->CanPick()) {
        return rules.handKeepsOrder && dragged_->IsInHand() && slot->IsInHand() ? nullptr : slot;
    }
    if (IsAtLimit(rules) && (dragged_->IsInHand() || row == dragged_->parent())) return nullptr;
    // The first open slot of the row lights up, not the one nearest the finger.
    return row->GetEmptyCardNd();
}

/// Where a card goes that is let go while no slot is lit.
CZunCardNd* CardBoard::LastResort(CZunCardNd* under, const Rules& rules) const {
    // A gap in the placed card's own row counts as being dropped nowhere, so the card may go to
    // the hand if the rules say so.
    const bool ownRowGap = under && under->IsEmpty() && dragged_->IsPicked() && under->parent() == dragged_->parent();
    if (under && !ownRowGap) return under;
    return rules.returnsToHand && dragged_->IsPicked() ? GetCrdNdInHand() : nullptr;
}

int CardBoard::GetCurPickNum() const {
    int count = 0;
    // Counts cards that can still be picked up, so locked ones from earlier deals do not use up
    // the limit.
    for (size_t i = 0; i < kRowCount; ++i) count += rows_[i]->GetPickCount();
    return count;
}

CZunCardNd* CardBoard::GetEmptyPlace() const {
    for (RowId id : {RowId::Bottom, RowId::Middle, RowId::Top}) {
        if (CZunCardNd* slot = rows_[RowIndex(id)]->GetEmptyCardNd()) return slot;
    }
    return nullptr;
}

void CardBoard::PlaceHighest(int count) {
    ResetSelCrdNd();
    // Cards already placed count too: with one placed and a count of 2, one more moves. Both slots
    // are looked up afresh each time, because the swap and OrderCards move them.
    while (GetCurPickNum() < count) {
        CZunCardNd* card = Hand().GetMaxCardNd();
        CZunCardNd* place = GetEmptyPlace();
        if (!card || !place) return;
        NtfSwapCardNd(*card, *place);
        OrderCards();
    }
}

void CardBoard::EnableAllEmpty() {
    for (CZunNdPoker* row : rows_) row->EnableEmpty();
}

void CardBoard::LockAll() {
    ResetSelCrdNd();
    for (CZunNdPoker* row : rows_) row->LockAllCrdNd();
}

CardBoard::Placement CardBoard::KeepPlacement() const {
    Placement placement;
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Empty slots are kept as well, so an entry's position is its slot index, on which
        // RestorePlacement relies.
        for (const CZunCardNd* slot : rows_[i]->GetCrdNds()) {
            placement[i].push_back({slot->Card(), slot->movable, slot->inCurrentDeal, slot->IsNew()});
        }
    }
    return placement;
}

void CardBoard::RestorePlacement(const Placement& placement) {
    ResetSelCrdNd();
    const auto keep = [](CZunCardNd& slot, const KeptSlot& kept) {
        slot.movable = kept.movable;
        slot.inCurrentDeal = kept.inCurrentDeal;
        slot.ShowNewImg(kept.isNew);
    };
    // The cards first, from the top left. The places before each one already hold their own cards, so a swap never
    // undoes one of them.
    for (size_t row = 0; row < rows_.size(); ++row) {
        for (size_t index = 0; index < placement[row].size(); ++index) {
            const KeptSlot& kept = placement[row][index];
            CZunCardNd* place = rows_[row]->GetCardNd(static_cast<int>(index));
            CZunCardNd* holder = kept.card.IsValid() ? SlotHolding(kept.card) : nullptr;
            if (!place || !holder) continue;
            if (holder != place) NtfSwapCardNd(*holder, *place);
            // After the swap the holder itself stands at this index, so it takes the flags, not
            // `place`. They are written last because Settle sets the new-card mark by its own
            // rule.
            keep(*holder, kept);
        }
    }
    // Then whether each gap is open for a card.
    for (size_t row = 0; row < rows_.size(); ++row) {
        for (size_t index = 0; index < placement[row].size(); ++index) {
            CZunCardNd* place = rows_[row]->GetCardNd(static_cast<int>(index));
            if (place && place->IsEmpty() && !placement[row][index].card.IsValid()) keep(*place, placement[row][index]);
        }
    }
}

CZunCardNd* CardBoard::SlotHolding(const CZnCard& card) const {
    for (const CZunNdPoker* row : rows_) {
        for (CZunCardNd* slot : row->GetCrdNds()) {
            if (!slot->IsEmpty() && slot->Card() == card) return slot;
        }
    }
    return nullptr;
}

void CardBoard::NtfSwapCardNd(CZunCardNd& a, CZunCardNd& b) {
    CZunNdPoker& rowOfA = RowOf(a);
    // Saved first, because settling `a` overwrites its parent and tag. Kind and id are exchanged
    // beforehand so that they stay with the place while the card travels with its node.
    const int tagOfA = a.tag();
    std::swap(a.kind, b.kind);
    std::swap(a.id, b.id);
    Settle(a, RowOf(b), b.tag());
    Settle(b, rowOfA, tagOfA);
}

void CardBoard::OrderCards() {
    for (const CZunNdPoker* row : rows_) {
        // The gap takes its right neighbour's tag with each swap and so walks to the end: A, gap,
        // B, C becomes A, B, C, gap. A second gap would need another call.
        CZunCardNd* gap = row->GetEmptyCardNd();
        if (!gap) continue;
        while (CZunCardNd* next = row->GetCardNd(CZunNdPoker::GetCrdNdIndex(gap) + 1)) NtfSwapCardNd(*gap, *next);
    }
}

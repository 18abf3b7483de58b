/*
 * Moves one player's cards from the pile to the held cards, and from there to the rows or the
 * discards. Each street is a deal, then Check, then Place, which relies on an accepted placement
 * and leaves nothing held. FantasyEarned judges the finished rows.
 */
#include "tools/server/play/Hand.h"

#include <algorithm>
#include <set>
#include <utility>

namespace server {
namespace {

constexpr size_t kFirstStreetCards = 5;
constexpr size_t kLaterStreetCards = 3;

}  // namespace

// The pile must still hold the street's cards: 5 and then four times 3 use up its 17.
void Hand::DealNextStreet() {
    const size_t count = IsFantasy() ? fantasy_cards_ : street_ == 0 ? kFirstStreetCards : kLaterStreetCards;
    const auto end = pile_.begin() + static_cast<ptrdiff_t>(count);
    held_.assign(pile_.begin(), end);
    pile_.erase(pile_.begin(), end);
    ++street_;
}

// DealNextStreet has already counted the street, so the first one is 1 here. 5 cards and then four
// times 2 make 13.
size_t Hand::CardsToPlace() const {
    return IsFantasy() ? kPlacedCardCount : street_ == 1 ? kFirstStreetCards : kLaterStreetCards - 1;
}

PlacementError Hand::Check(const Placement& placement) const {
    if (placement.size() != CardsToPlace()) return PlacementError::WrongCount;
    std::set<size_t> cards;
    std::set<std::pair<RowId, size_t>> slots;
    for (const Move& move : placement) {
        if (move.card >= held_.size() || !cards.insert(move.card).second) return PlacementError::BadCard;
        const bool exists = move.row >= RowId::Top && move.row <= RowId::Bottom && move.slot < RowSize(move.row);
        if (!exists || rows_[RowIndex(move.row)].slots[move.slot].IsValid()) return PlacementError::BadSlot;
        // The rows do not change during the check, so two moves to the same free slot show up only
        // here.
        if (!slots.emplace(move.row, move.slot).second) return PlacementError::BadSlot;
    }
    return PlacementError::None;
}

void Hand::Place(Placement placement) {
    for (CZnPickCrd& row : rows_) {
        for (CZnPickH& slot : row.slots) slot.isNew = false;
    }
    // The slot merely orders the moves within a row: slots 1 and 3 of an empty row become 0 and 1.
    std::ranges::stable_sort(placement, {}, &Move::slot);
    for (const Move& move : placement) {
        CZnPickCrd& row = rows_[RowIndex(move.row)];
        CZnPickH& slot = row.slots[row.GetRealCount()];
        // Emptying the held entry leaves just the unplaced cards to be copied to the discards
        // below.
        slot.SetCard(std::exchange(held_[move.card], {}));
        slot.isNew = true;
    }
    for (CZnPickCrd& row : rows_) row.makePokerScore();
    std::ranges::copy_if(held_, std::back_inserter(discards_), &CZnCard::IsValid);
    held_.clear();
}

bool Hand::IsComplete() const {
    return std::ranges::all_of(rows_, &CZnPickCrd::isCardValid);
}

size_t Hand::FantasyEarned() const {
    const HandVerdict verdict = JudgeHand(rows_, IsFantasy());
    if (verdict == HandVerdict::StaysInFantasy) return kFewestFantasyCards;
    if (verdict != HandVerdict::EntersFantasy) return 0;
    // Queens earn 14 cards, kings 15, aces and three of a kind 16.
    const CZnPickCrd& top = rows_.front();
    const CCrdNum rank = top.poker == CCrdPoker::OnePair ? top.slots.front().rank : kAce;
    // A pair of kings on top gives 14 + (13 - 12) = 15.
    return kFewestFantasyCards + static_cast<size_t>(rank - kQueen);
}

Cards Hand::PlacedCards() const {
    Cards cards;
    for (const CZnPickCrd& row : rows_) {
        for (const CZnPickH& slot : row.slots) {
            if (slot.IsValid()) cards.push_back(slot.GetCard());
        }
    }
    return cards;
}

}  // namespace server

/*
 * Turns cards laid in the rows into the placements of a request, either from what the seat shows
 * or from a computed arrangement. Both ways gather a list first and share Write, which cuts it to
 * size.
 */
#include "screens/table/screen/PickMessage.h"

#include <algorithm>
#include <vector>

#include "model/table/Join.h"
#include "protocol/wire/TableRequests.h"
#include "screens/table/seat/Seat.h"

namespace {

CardPlacement PlacementOf(const CZunJoin& join, const CZnCard& card, RowId row, int slotIndex) {
    // A card that is not in the player's hand is still written, with kNoIndex for its hand index.
    return {join.GetHandIndex(card.suit, card.rank).value_or(CZunCardNd::kNoIndex), slotIndex, static_cast<int>(row)};
}

// Takes the smallest of what was gathered, what the message can hold and `maximum`: three cards
// with a maximum of 2 give the first two. Assigning `pick` anew clears earlier placements, so it
// must come before the copy.
int Write(CZnPickArg& pick, const CZunJoin& join, const std::vector<CardPlacement>& placements, int maximum) {
    const auto count = std::min({std::ssize(placements), std::ssize(pick.placements), std::ptrdiff_t{maximum}});
    pick = {.tableId = join.tableId};
    std::copy_n(placements.begin(), count, pick.placements.begin());
    return static_cast<int>(count);
}

}  // namespace

int CopyPickedToMsg(CZnPickArg& pick, const CZunJoin& join, const CZunLyrSeat& seat, int maximum) {
    std::vector<CardPlacement> placements;
    for (const RowId row : {RowId::Top, RowId::Middle, RowId::Bottom}) {
        for (const CZunCardNd* slot : seat.GetPokerNd(row).GetCrdNds()) {
            // Leaves out cards of earlier deals, empty slots and cards that are not turned.
            if (!slot->inCurrentDeal || slot->IsEmpty() || !slot->IsTurned()) continue;
            placements.push_back(PlacementOf(join, slot->Card(), row, CZunNdPoker::GetCrdNdIndex(slot)));
        }
    }
    return Write(pick, join, placements, maximum);
}

// The placements follow the order of `rows`, so the caller has to pass them from the top down.
int CopyPickAryToMsg(CZnPickArg& pick, const CZunJoin& join, std::span<const CZnPickCrd> rows, int maximum) {
    std::vector<CardPlacement> placements;
    for (const CZnPickCrd& row : rows) {
        for (const CZnPickH& slot : row.slots) {
            if (slot.IsValid()) placements.push_back(PlacementOf(join, slot.GetCard(), row.id, slot.target));
        }
    }
    return Write(pick, join, placements, maximum);
}

/*
 * Builds the card rows of one seat from its layout: top, middle and bottom, then the hand as the
 * last entry. The three rows get slots on every seat, while the hand's slots and the drop areas
 * are for the bottom seat alone.
 */
#include "screens/table/seat/SeatRows.h"

#include "GavoCtrl/Placed.h"
#include "screens/table/seat/SeatLayout.h"

namespace {

/// Where the bottom seat's rows, and then its hand, accept a dropped card.
constexpr std::array<Rect, 4> kDropAreas{
    {{206, 210, 225, 105}, {135, 114, 370, 100}, {135, 20, 370, 100}, {135, 306, 370, 105}}};

}  // namespace

CardBoard::RowNodes AddSeatRows(Node& seat, CZnSeatId id) {
    const SeatLayout& layout = LayoutOf(id);
    CardBoard::RowNodes rows{};
    int nextId = layout.firstSlotId;
    for (const RowId rowId : {RowId::Top, RowId::Middle, RowId::Bottom}) {
        const size_t index = RowIndex(rowId);
        CZunNdPoker* row = AddTo(&seat, CZunNdPoker::create(rowId, SlotKind::Placed)).At(layout.rows[index]).Z(10);
        row->setSize(rowId == RowId::Top ? layout.topRow : layout.fullRow);
        row->AddCardArea(layout.gap, layout.card, static_cast<int>(RowSize(rowId)), nextId, id == CZnSeatId::Bottom);
        row->AddflushNode(id, rowId == RowId::Bottom);
        rows[index] = row;
    }
    // The hand takes the entry behind the three rows, so its index is 3.
    rows.back() = AddTo(&seat, CZunNdPoker::create(kHandRow, SlotKind::Hand)).At(layout.hand).Z(10);
    if (id == CZnSeatId::Bottom) {
        rows.back()->setSize(layout.topRow);
        rows.back()->AddCardArea(layout.gap, layout.card, kStreetCards, nextId, true);
        // Pairs areas and rows by index, so kDropAreas must keep the order top, middle, bottom,
        // hand. The top row's area of 225 x 105 is larger than the row's 203 x 92, which lets a
        // slightly misplaced drop count.
        for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetHitRect(kDropAreas[i]);
    }
    return rows;
}

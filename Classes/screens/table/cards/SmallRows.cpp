/*
 * Works out where the thirteen small places lie and fills one with a background and a slot.
 * Callers pass the corner from PlaceOf to AddPlace.
 */
#include "screens/table/cards/SmallRows.h"

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "screens/table/cards/CardSlot.h"

namespace small_rows {

Point PlaceOf(size_t index, bool leftLayout) {
    if (index < kTopRowSize) return {(leftLayout ? 89 : 55) + kCardPitch * static_cast<float>(index), 150};
    // On the left layout index 9 is 6 below the top row, so column 1 of the last row: (31 + 57,
    // 0).
    const size_t belowTop = index - kTopRowSize;
    const auto column = static_cast<float>(belowTop % kFullRowSize);
    return {(leftLayout ? 31 : 0) + kCardPitch * column, belowTop < kFullRowSize ? 75 : 0};
}

CZunCardNd* AddPlace(Node* panel, Point corner) {
    constexpr Size kCardSize{55, 72};
    AddTo(panel, Picture("Cards/paidi_04.png")).At(corner, anchor::kLowerLeft).Stretch(kCardSize).Z(10);
    CZunCardNd* slot = AddTo(panel, CZunCardNd::create(0, kCardSize)).At(corner).Z(20).Hidden();
    slot->AddfrmImg();
    // AddfrmImg leaves both marks showing, so they are switched off here.
    slot->ShowfrmImg(false);
    slot->ShowNewImg(false);
    return slot;
}

}  // namespace small_rows

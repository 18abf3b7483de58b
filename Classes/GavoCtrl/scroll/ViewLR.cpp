#include "GavoCtrl/scroll/ViewLR.h"

#include <algorithm>

void CZunViewLR::AddViewCell(CZunCell* cell) {
    const float left = SlotOf(*cell) * static_cast<float>(CellCount());
    cell->setPosition(left, 0);
    InsertCell(cell, Cells().size(), gap);
    SetContainerSize({left + cell->width(), GetContainerSize().height});
}

void CZunViewLR::NtfLayoutCell() {
    LayOutFromOrigin();
    setContentOffset({});
}

void CZunViewLR::SetContainerPos(int index, float x) {
    SetContainerPosition(index < CellCount() && x >= GetContainerSize().width ? 0 : x);
}

// Content that does not fill the list rests at its left edge.
float CZunViewLR::Confine(float position) const {
    return std::min(CellList::Confine(position), GetLimits().highest);
}

/*
 * Finds cells by value or by pointer, switches them on and off, and lines them up along the list's
 * axis.
 */
#include "GavoCtrl/scroll/CellList.h"

#include "GavoUtil/Lookup.h"

void CellList::EnableCells(bool enabled) {
    for (CZunCell* cell : Cells()) {
        if (!cell->IsSelected()) cell->SetEnable(enabled);
    }
}

CZunCell* CellList::GetCellByUDTi(int64_t id) const {
    const auto* found = FindBy(Cells(), &CZunCell::userValue, id);
    return found ? *found : nullptr;
}

CZunCell* CellList::GetCellByPtr(const Node* node) const {
    const auto* found = FindBy(Cells(), std::identity{}, node);
    return found ? *found : nullptr;
}

void CellList::LayOutFromOrigin() {
    float length = 0;
    for (CZunCell* cell : Cells()) {
        cell->setPosition(OnAxis(length));
        // The gap follows the last cell too: lengths 50 and 30 with a gap of 10 stand at 0 and 60
        // and give 100.
        length += SlotOf(*cell);
    }
    Size extent = GetContainerSize();
    (IsVertical() ? extent.height : extent.width) = length;
    SetContainerSize(extent);
}

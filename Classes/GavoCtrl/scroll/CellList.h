#pragma once

#include "GavoCtrl/scroll/ScrollArea.h"

/// What the vertical and the horizontal lists share.
class CellList : public ScrollArea {
public:
    /// The space between cells. Set it before adding them.
    float gap = 0;

    void ResetView() { RemoveAllCells(); }
    /// Leaves the selected cells as they are.
    void EnableCells(bool enabled);

    CZunCell* GetFrontCell() const { return GetCellByIndex(0); }
    /// The first cell with that user value, or null.
    CZunCell* GetCellByUDTi(int64_t id) const;
    /// The node itself when it is one of the cells, else null.
    CZunCell* GetCellByPtr(const Node* node) const;

protected:
    CellList(Size size, Axis axis) : ScrollArea(size, axis, {}) {}

    /// The room that a cell takes along the axis.
    float SlotOf(const CZunCell& cell) const { return Along(cell.size()) + gap; }
    /// Places the cells one after another from the container's origin, and fits the container to them.
    void LayOutFromOrigin();
};

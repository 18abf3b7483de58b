#pragma once

#include "GavoCtrl/scroll/CellList.h"

/// The horizontal list.
class CZunViewLR : public CellList {
public:
    static CZunViewLR* create(Size size) { return engine::create<CZunViewLR>(size); }
    explicit CZunViewLR(Size size) : CellList(size, Axis::Horizontal) {}

    /// Places the cell after the others, as if all were as wide as it is.
    virtual void AddViewCell(CZunCell* cell);
    /// Left to right, showing the left end.
    void NtfLayoutCell();

    void SetContainerPosition(float x) { setContentOffset({x, 0}); }
    /// As SetContainerPosition; for a cell that exists, an `x` beyond the content means the start.
    void SetContainerPos(int index, float x);

private:
    float Confine(float position) const override;
};

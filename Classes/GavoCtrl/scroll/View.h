#pragma once

#include "GavoCtrl/scroll/CellList.h"

/// The vertical list. Add the cells, then call one of the layouts.
class CZunView final : public CellList {
public:
    static CZunView* create(Size size) { return engine::create<CZunView>(size); }
    explicit CZunView(Size size) : CellList(size, Axis::Vertical) {}

    void AddViewCell(CZunCell* cell);
    /// Adds at the front.
    void AddCellBack(CZunCell* cell);

    // These two are for cells of one height, and place the cell themselves.
    void AddViewCellEnd(CZunCell* cell);
    /// The list has room for `capacity` cells from the start; those in sight slide up into it.
    void AddViewCell(CZunCell* cell, int capacity);

    /// Top down, showing the top; the cells in sight slide in from the right.
    void NtfLayoutCell();
    /// Top down, showing the top.
    void NtfLayoutCell2();
    /// Bottom up, showing the bottom.
    void NtfLayoutCell3();
    /// Bottom up, without scrolling: for a chat, whose newest line is the front cell.
    void NtfLayoutCell4() { LayOutFromOrigin(); }

    // Each removes a cell and lays the rest out top down.
    void ReOrderCells(Node* cell);
    void PopCellByUDTi(int64_t id) { ReOrderCells(GetCellByUDTi(id)); }
    /// Fades the cell out first.
    void PopCellByUDTi2(int64_t id);
    /// Only when the list holds at least `limit` cells.
    void PopTopCell(size_t limit);

    void SetContainerPosition(float scrolled) { setContentOffset({0, -scrolled}); }
    void OffContainerPosition(float distance) { setContentOffset(GetContainerPos() + OnAxis(distance)); }

private:
    /// Any finger that lifts ends the drag, so that the next finger is tracked even while another stays down.
    bool KeepsMovedWhileFingersRemain() const override { return false; }
    void SetContainerHeight(float height) { SetContainerSize({GetContainerSize().width, height}); }
    void ShowTop() { setContentOffset({0, GetLimits().lowest}); }
    /// Appends the cell to a container of that height, and gives the place of its slot from the top.
    Point AppendSlot(CZunCell* cell, float containerHeight);
};

/// Waits, then moves the node in 0.1 s.
void RunMoveToAnima(Node* node, Point place, float delay);

#include "GavoCtrl/scroll/View.h"

#include <algorithm>

namespace {

constexpr int kAppendedCellZ = 10;
/// The tag of the action that carries a cell to its place.
constexpr int kArriving = 7000;

}  // namespace

void RunMoveToAnima(Node* node, Point place, float delay) {
    node->runAction(act::sequence({act::delay(delay), act::moveTo(0.1f, place)}), kArriving);
}

void CZunView::AddViewCell(CZunCell* cell) {
    InsertCell(cell, Cells().size(), gap, kAppendedCellZ);
}

void CZunView::AddCellBack(CZunCell* cell) {
    InsertCell(cell, 0, gap);
    SetContainerHeight(std::max(GetContainerSize().height, height()));
}

Point CZunView::AppendSlot(CZunCell* cell, float containerHeight) {
    InsertCell(cell, Cells().size(), gap);
    SetContainerHeight(containerHeight);
    return {0, containerHeight - static_cast<float>(CellCount()) * SlotOf(*cell)};
}

void CZunView::AddViewCellEnd(CZunCell* cell) {
    const float withSpareSlot = static_cast<float>(CellCount() + 2) * SlotOf(*cell);
    const float growth = std::max(withSpareSlot - GetContainerSize().height, 0.0f);
    // Cells count from the container's bottom, so the earlier ones rise with its top.
    for (CZunCell* earlier : Cells()) earlier->setY(earlier->y() + growth);
    cell->setPosition(AppendSlot(cell, GetContainerSize().height + growth));
}

void CZunView::AddViewCell(CZunCell* cell, int capacity) {
    const Point place = AppendSlot(cell, static_cast<float>(capacity) * SlotOf(*cell));
    if (CellCount() == 1) ShowTop();
    const bool inSight = static_cast<float>(CellCount()) * SlotOf(*cell) <= height() + cell->height();
    cell->setPosition(inSight ? place - OnAxis(height()) : place);
    if (inSight) cell->runAction(act::moveTo(0.2f, place), kArriving);
}

void CZunView::NtfLayoutCell() {
    constexpr float kStagger = 0.05f;
    NtfLayoutCell2();
    float above = 0;
    float delay = 0;
    for (CZunCell* cell : Cells()) {
        if (above >= height()) break;
        RunMoveToAnima(cell, cell->position(), delay);
        cell->setX(cell->width());
        above += SlotOf(*cell);
        delay += kStagger;
    }
}

void CZunView::NtfLayoutCell2() {
    LayOutFromOrigin();
    for (CZunCell* cell : Cells()) {
        cell->stopAction(kArriving);
        cell->setY(GetContainerSize().height - cell->y() - SlotOf(*cell));
    }
    ShowTop();
}

void CZunView::NtfLayoutCell3() {
    LayOutFromOrigin();
    setContentOffset({});
}

void CZunView::ReOrderCells(Node* cell) {
    CZunCell* listed = GetCellByPtr(cell);
    if (!listed) return;
    RemoveCell(listed);
    NtfLayoutCell2();
}

void CZunView::PopCellByUDTi2(int64_t id) {
    if (CZunCell* cell = GetCellByUDTi(id)) cell->RunFadeOut(0.5f, {this, &CZunView::ReOrderCells});
}

void CZunView::PopTopCell(size_t limit) {
    if (Cells().size() >= limit) ReOrderCells(GetFrontCell());
}

#include "engine/scene/TableView.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 7;
constexpr float kPullBeyondEnd = 0.4f;
/// The part of the speed, and of the distance beyond an end, that is left after a sixtieth of a second.
constexpr float kCoasting = 0.95f;
constexpr float kSpring = 0.75f;
constexpr float kRestingSpeed = 20;

}  // namespace

TableView::TableView(TableSource& source, Size size) : source_(source) {
    setSize(size);
    setClipsToBounds(true);
}

bool TableView::init() {
    startAnimating();
    reload();
    return true;
}

void TableView::reload() {
    releasePressedCell();
    for (const auto& [row, cell] : std::exchange(shown_, {})) recycle(cell);
    rows_ = source_.rowCount();
    scrollTo(std::clamp(offset_, 0.f, maxOffset()));
}

TableCell* TableView::cellAt(size_t row) const {
    const auto found = shown_.find(row);
    return found == shown_.end() ? nullptr : found->second;
}

float TableView::maxOffset() const {
    return std::max(static_cast<float>(rows_) * source_.rowHeight() - height(), 0.f);
}

void TableView::recycle(TableCell* cell) {
    spare_.emplace_back(cell);
    cell->removeFromParent();
}

void TableView::scrollTo(float offset) {
    offset_ = offset;
    const float rowHeight = source_.rowHeight();
    const auto first = static_cast<size_t>(std::max(offset_ / rowHeight, 0.f));
    const auto last = static_cast<size_t>(std::max(std::ceil((offset_ + height()) / rowHeight), 0.f));
    const size_t end = std::min({last, rows_, source_.rowCount()});

    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) recycle(entry.second);
        return gone;
    });
    for (size_t row = first; row < end; ++row) {
        TableCell* cell = cellAt(row);
        if (!cell) {
            cell = source_.cellForRow(row, spare_.empty() ? nullptr : spare_.back().get());
            if (!cell) continue;
            cell->index_ = row;
            shown_[row] = cell;
            addChild(cell);
            if (!spare_.empty()) spare_.pop_back();
        }
        cell->setPosition(0, height() + offset_ - static_cast<float>(row + 1) * rowHeight);
    }
}

bool TableView::touchBegan(const Touch& touch) {
    const Point local = worldToLocal(touch.location);
    if (!isShown() || !Rect({}, size()).contains(local)) return false;
    held_ = true;
    dragged_ = false;
    // A touch that stops a coasting list is not a tap.
    const bool wasResting = std::exchange(speed_, 0) == 0;
    const float depth = height() - local.y + offset_;
    if (TableCell* cell =
            depth >= 0 && wasResting ? cellAt(static_cast<size_t>(depth / source_.rowHeight())) : nullptr) {
        pressedRow_ = cell->index_;
        cell->setHighlighted(true);
    }
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    if (!dragged_ && std::abs(touch.location.y - touch.start.y) < kDragThreshold) return;
    dragged_ = true;
    releasePressedCell();
    const float step = worldToLocal(touch.location).y - worldToLocal(touch.previous).y;
    scrollTo(offset_ + (offset_ < 0 || offset_ > maxOffset() ? step * kPullBeyondEnd : step));
}

void TableView::touchEnded(const Touch& touch) {
    held_ = false;
    TableCell* cell = releasePressedCell();
    if (cell && worldBounds().contains(touch.location)) source_.cellTapped(*cell);
}

void TableView::touchCancelled(const Touch&) {
    held_ = false;
    releasePressedCell();
}

TableCell* TableView::releasePressedCell() {
    TableCell* cell = pressedRow_ ? cellAt(*pressedRow_) : nullptr;
    pressedRow_.reset();
    if (cell) cell->setHighlighted(false);
    return cell;
}

void TableView::animate(float seconds) {
    const float frames = seconds * 60;
    const float beyond = offset_ - std::clamp(offset_, 0.f, maxOffset());
    if (held_) {
        if (dragged_ && seconds > 0) speed_ = std::lerp(speed_, (offset_ - frameStartOffset_) / seconds, 0.5f);
    } else if (beyond != 0) {
        speed_ = 0;
        const float left = beyond * std::pow(kSpring, frames);
        scrollTo(std::clamp(offset_, 0.f, maxOffset()) + (std::abs(left) < 0.5f ? 0 : left));
    } else if (std::abs(speed_) > kRestingSpeed) {
        scrollTo(offset_ + speed_ * seconds);
        speed_ *= std::pow(kCoasting, frames);
    } else {
        speed_ = 0;
    }
    frameStartOffset_ = offset_;
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <vector>

#include "GavoCtrl/Cell.h"
#include "GavoCtrl/GavoLayer.h"

/// What every list and pager is: a clipped window on a container of cells. A drag moves the container along one
/// axis and lets it coast; a tap goes to the cell under the finger.
class ScrollArea : public CZunLayer {
public:
    using OutsideHandler = Callback<bool(Node*)>;

    /// Gets the touches that begin outside, and answers whether they are claimed.
    void SetTouchHandler(OutsideHandler handler) { on_outside_touch_ = std::move(handler); }

    /// Front first.
    const std::vector<CZunCell*>& Cells() const { return cells_; }
    /// From 0; null when there is no such cell.
    CZunCell* GetCellByIndex(int index) const;

    Point GetContainerPos() const { return container_->position(); }
    Size GetContainerSize() const { return container_->size(); }
    void SetContainerSize(Size size) { container_->setSize(size); }
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    /// Whether the container is on its way to a resting place: springing back, turning a page or sliding there.
    bool IsSliding() const { return container_->hasActions(); }

    /// Follows every move of the container.
    virtual void UpdateContent() {}

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override { EndTouch(touch, false); }
    void touchCancelled(const Touch& touch) override { EndTouch(touch, true); }

protected:
    enum class Axis { Horizontal, Vertical };

    /// How a drag feels.
    struct Feel {
        float smallestStep = 5;
        float shareBeyondEnds = 0.25;  ///< Of the finger's way.
    };

    /// Where the container may rest, along the axis. With less content than room, `lowest` is the greater.
    struct Limits {
        float lowest;
        float highest;
    };

    static constexpr int kCellZ = 1;
    static constexpr float kPageTurnSeconds = 0.2f;

    ScrollArea(Size size, Axis axis, Feel feel) : axis_(axis), feel_(feel) { setSize(size); }
    bool init() override;

    bool IsVertical() const { return axis_ == Axis::Vertical; }
    float Along(Point point) const { return IsVertical() ? point.y : point.x; }
    float Along(Size size) const { return IsVertical() ? size.height : size.width; }
    Point OnAxis(float distance) const { return {IsVertical() ? 0 : distance, IsVertical() ? distance : 0}; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    /// The last step of the drag, which coasting lets die away.
    float Speed() const { return speed_; }
    /// Whether the finger came down on the list.
    bool IsTouchInside(const Touch& touch) const { return std::ranges::count(inside_fingers_, touch.id) > 0; }

    /// The first cell gives the container its size; each later one lengthens it by `spacing` and its own length.
    void InsertCell(CZunCell* cell, size_t index, float spacing, int z = kCellZ);
    void RemoveCell(CZunCell* cell);
    void RemoveAllCells();
    void ForgetTouches();

    /// Replaces a slide that is under way.
    void SlideTo(Point offset, float seconds, Callback<void()> whenThere = nullptr);
    /// Puts the container there at once, and leaves the content as it is until the next move.
    void JumpTo(Point offset);
    void StopSliding() { container_->stopAllActions(); }
    /// Springs back from beyond an end. False when the container was between them.
    bool relocateContainer();

    virtual Limits GetLimits() const { return {Along(size()) - Along(GetContainerSize()), 0}; }
    /// The resting place nearest to a position.
    virtual float Confine(float position) const;
    /// A drag that moved the container has ended.
    virtual void OnLetGo() { schedule(&ScrollArea::deaccelerateScrolling); }
    virtual void OnCoastingOver() { relocateContainer(); }
    /// Each step that a finger drags the container by.
    virtual void OnDragged(float /*step*/) {}
    /// A finger came down while the container was coasting.
    virtual void OnCaught() { caught_ = true; }
    /// Whether a touch inside the cell's rectangle is on the cell. For cells that overlap.
    virtual bool IsTouchOnCell(const Node&, const Touch&) const { return true; }
    /// Whether a drag stays flagged as moved until every finger has lifted, rather than until one has.
    virtual bool KeepsMovedWhileFingersRemain() const { return true; }

private:
    CZunCell* CellUnder(const Touch& touch) const;
    bool IsTracked(const Touch& touch) const;
    /// Lets go of the cell that the earlier finger pressed, so that it does not stay lit.
    void CancelTouchedCell(const Touch& touch);
    void Drag(float step);
    void EndTouch(const Touch& touch, bool cancelled);
    void deaccelerateScrolling();

    const Axis axis_;
    const Feel feel_;
    OutsideHandler on_outside_touch_;
    Node* container_ = nullptr;
    std::vector<CZunCell*> cells_;

    std::vector<int> fingers_;
    /// Every finger that came down on the list, tracked or not: only their moves and ends concern it.
    std::vector<int> inside_fingers_;
    Weak<CZunCell> touched_cell_;
    /// The finger that pressed the touched cell; the cell hears of no other.
    int touched_finger_ = 0;
    Point last_location_;
    float speed_ = 0;
    bool moved_ = false;
    bool caught_ = false;
};

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class TableView;

/// A row of a TableView. It enters the scene when it scrolls into view and leaves it when it scrolls out.
class TableCell : public Node {
public:
    size_t index() const { return index_; }
    /// Called while a finger rests on the row.
    virtual void setHighlighted(bool) {}

private:
    friend class TableView;
    size_t index_ = 0;
};

/// Supplies a TableView's rows and hears of their taps. It must outlive the view, as the view's parent does.
class TableSource {
public:
    virtual size_t rowCount() const = 0;
    virtual float rowHeight() const = 0;
    /// The filled cell of a row: `reusable` when that is not null, else a new one.
    virtual TableCell* cellForRow(size_t row, TableCell* reusable) = 0;
    virtual void cellTapped(TableCell&) {}

protected:
    ~TableSource() = default;
};

/// A vertical list, filled from the top, that keeps cells only for the rows in view. It coasts and springs back.
/// Its parent offers it touches, unless setTouchEnabled has the dispatcher do so.
class TableView : public Layer {
public:
    TableView(TableSource& source, Size size);

    bool init() override;
    /// Asks the source for everything again.
    void reload();
    /// The cell of a row that is in view, or null.
    TableCell* cellAt(size_t row) const;
    /// How far the list is scrolled from its top.
    float offset() const { return offset_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void animate(float seconds) override;
    void scrollTo(float offset);
    void recycle(TableCell* cell);
    float maxOffset() const;
    TableCell* releasePressedCell();

    TableSource& source_;
    size_t rows_ = 0;
    std::map<size_t, TableCell*> shown_;
    std::vector<Ref<TableCell>> spare_;
    std::optional<size_t> pressedRow_;
    float offset_ = 0;
    float frameStartOffset_ = 0;
    float speed_ = 0;
    bool held_ = false;
    bool dragged_ = false;
};

}  // namespace engine

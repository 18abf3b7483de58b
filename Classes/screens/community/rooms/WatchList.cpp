/*
 * Shows one player's tables in a scrolling list and turns a tap into a request to watch that
 * table. AskForTablesOf sends the query that comes before it, and the tables passed to the
 * constructor become the rows. A row number is also the index into tables_, for drawing as well as
 * for tapping, so the order must not change while the list is shown.
 */
#include "screens/community/rooms/WatchList.h"

#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"

namespace {

constexpr Size kRowSize{265, 100};

std::string_view NameOf(PlayerTableKind kind) {
    switch (kind) {
        case PlayerTableKind::Standard:
        case PlayerTableKind::StandardVip: return "标准";
        case PlayerTableKind::Blood:
        case PlayerTableKind::BloodVip: return "血战";
        case PlayerTableKind::Tournament: return "锦标赛";
    }
    return {};
}

class CZunWatchCell final : public engine::TableCell {
public:
    void setData(const COneMyJn& table) {
        // A cell is reused for other rows, so the old row's pictures and texts go first. normal_
        // and pressed_ are then set anew, since they pointed to removed children.
        removeAllChildren();
        setSize(kRowSize);
        normal_ = AddTo(this, Picture("BtnImg/btn_watch_normal.png")).CornerAt(0, 0);
        pressed_ = AddTo(this, Picture("BtnImg/btn_watch_pressed.png")).At(133, 50).Hidden();
        drawInfo(table);
    }

    void setHighlighted(bool highlighted) override {
        normal_->setVisible(!highlighted);
        pressed_->setVisible(highlighted);
    }

private:
    void drawInfo(const COneMyJn& table) {
        AddTo(this, OutlinedText(NameOf(table.kind), 22, {19, 39, 122}, {0, 150, 255})).CenterAt(130, 75);
        AddFigure(Format("人数:%d/3", table.playerCount), 150);
        AddFigure(Format("底注:%d", table.ante), 10);
    }

    void AddFigure(std::string_view text, float x) {
        AddTo(this, OutlinedText(text, 24, color::kWhite, color::kBlueOutline)).At(x, 30, anchor::kLeft);
    }

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
};

}  // namespace

void AskForTablesOf(int accountId) {
    NtfBeginWait("正在查找牌桌 ...", 10);
    CZnCSPlayOp::PostToSever(0, PlayOp::FindPlayerTables, accountId);
}

bool CZunLyrWatchList::init() {
    AddGround();
    // TableSource is a private base, so the conversion has to be made here, inside the class; the
    // create template could not do it.
    engine::TableSource& source = *this;
    Add(engine::create<engine::TableView>(source, Size(262, 435))).At(12, 5).Z(1);
    return true;
}

float CZunLyrWatchList::rowHeight() const {
    return kRowSize.height;
}

engine::TableCell* CZunLyrWatchList::cellForRow(size_t row, engine::TableCell* reusable) {
    // The cast holds because this source hands out no other type of cell.
    auto* cell = reusable ? static_cast<CZunWatchCell*>(reusable) : engine::create<CZunWatchCell>();
    cell->setData(tables_[row]);
    return cell;
}

void CZunLyrWatchList::cellTapped(engine::TableCell& cell) {
    NtfPlayDefBtnSnd();
    Close();
    CZnCSPlayOp::PostToSever(0, PlayOp::WatchTable, tables_[cell.index()].tableId);
}

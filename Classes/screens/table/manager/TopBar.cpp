/*
 * Shows one switch button per open table and a button that adds another. The switches are made
 * once and stand for positions in the manager's list, not for particular tables, so closing a
 * table shifts their light and veil along instead of removing a button. The manager calls
 * HeightLightSwitchBTN after changing its list or its active index, and a click on a switch goes
 * back to it through MoveInTable.
 */
#include "screens/table/manager/TopBar.h"

#include "engine/scene/Progress.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"

namespace {

constexpr int kDealsPerRound = 5;

// Gives 36, 146, 256 and so on; the add button takes the place after the last table.
float ButtonX(int index) {
    return 36 + 110 * static_cast<float>(index);
}

}  // namespace

bool CZunTableMngTop::init() {
    setSize({500, 55});
    Add(Picture("SmallImg/bkgTop01.png")).At(250, 0, anchor::kLowerRight).FlipX().Z(1);
    Add(Picture("SmallImg/bkgTop01.png")).CornerAt(250, 0).Z(1);
    AddTableSwitchBTN();
    AddBTNNewTable();
    SetBlocked(false);
    return true;
}

void CZunTableMngTop::AddTableSwitchBTN() {
    for (int i = 0; i < std::ssize(switches_); ++i) switches_[i] = AddBTNSwitchTable(i);
}

void CZunTableMngTop::AddBTNNewTable() {
    constexpr float kFirstX = 180;
    add_button_ = Add(Button("BtnImg/btnTableAdd01.png", "BtnImg/btnTableAdd02.png"))
                      .At(kFirstX, height(), anchor::kUpperLeft)
                      .Z(10)
                      .Tag(kAddTable)
                      .OnClick({&manager_, &CZunTableMng::OnClickAddTable});
    RefAddButton();
}

void CZunTableMngTop::RefAddButton() {
    // The server counts every table that it lists as the player's, also one whose screen is not open here.
    int inUse = manager_.GetTableNum();
    // Counts open screens plus listed tables without one, and no table twice. With two screens
    // open and a third table only listed, 2 + 1 = 3 is below kMaxTables and leaves room.
    for (const int32_t id : g_pDTMng->tableIds) inUse += manager_.GetTableLyr(id) ? 0 : 1;
    const bool room = inUse < CZunTableMng::kMaxTables;
    add_button_->SetEnable(room, room);
}

CZunTableMngTop::Switch CZunTableMngTop::AddBTNSwitchTable(int index) {
    CZunButton* button = Add(Button("BtnImg/btnTable001.png", "BtnImg/btnTable002.png", "BtnImg/btnTable002.png"))
                             .At(ButtonX(index), height(), anchor::kUpperLeft)
                             .Z(10)
                             .Tag(kFirstSwitch + index)
                             .Hidden()
                             .OnClick([this, index] { OnClickSwitchTable(index); });
    // Turned upright, the bar hangs from the top and uncovers the bottom row first. It is centred because our switch
    // draws the table's places in its middle, and the veil must cover exactly them.
    auto* veil = engine::create<engine::Progress>("SmallImg/imgGavo002.png", engine::Progress::Shape::Bar);
    // Starts full, meaning no deal yet; RefDealProgress draws it back.
    AddTo(button, veil).Centered().Rotate(90).Z(100)->setPercentage(100);
    // On the switch's upper-right corner, where it hides none of the places drawn across the face.
    Sprite* flag = AddTo(button, Picture("SmallImg/Number02.png")).At(85, 38).Scale(0.84f).Z(200).Hidden();
    return {button, veil, flag};
}

void CZunTableMngTop::HeightLightSwitchBTN() {
    EnableTableSwitchBTN(manager_.GetTableNum());
    ActiveTableSwitchBTN(manager_.ActiveIndex());
}

void CZunTableMngTop::EnableTableSwitchBTN(int tableCount) {
    // With a single table the first switch gets false and true, the others false twice; from two
    // tables on, the switches in use get true for both.
    for (int i = 0; i < std::ssize(switches_); ++i) switches_[i].button->SetEnable(tableCount > 1, i < tableCount);
    RefAddButton();
    add_button_->setX(ButtonX(tableCount));
}

void CZunTableMngTop::ActiveTableSwitchBTN(int index) {
    for (int i = 0; i < std::ssize(switches_); ++i) switches_[i].button->ChangeSelect(i == index);
    // The light calls the player to a table, so it goes out once that table is in sight.
    if (const Switch* active = Find(index)) active->light->setVisible(false);
}

void CZunTableMngTop::ShowSwitchflag(int index) {
    if (const Switch* found = Find(index)) found->light->setVisible(true);
}

void CZunTableMngTop::RefDealProgress(int index, int dealNumber) {
    const Switch* found = Find(index);
    // Deal 0 leaves the veil at 100, deal 2 gives 100 - 2 * 100 / 5 = 60, and deal 5 uncovers the
    // switch fully.
    if (found) found->veil->setPercentage(100 - static_cast<float>(dealNumber) * 100 / kDealsPerRound);
}

// Each switch from index on takes over its right neighbour's light and veil, and the last one is
// reset to dark and full. Removing 0 of three moves the state of 1 to 0 and of 2 to 1. Selection
// and enabling are left to HeightLightSwitchBTN.
void CZunTableMngTop::RemoveSwitch(int index) {
    for (; const Switch* vacated = Find(index); ++index) {
        const Switch* next = Find(index + 1);
        vacated->light->setVisible(next && next->light->isVisible());
        vacated->veil->setPercentage(next ? next->veil->percentage() : 100);
    }
}

void CZunTableMngTop::OnClickSwitchTable(int index) {
    // A refused move, as during a slide or on the active table's own switch, puts the selection
    // back on the active table. A successful one has already updated the bar through
    // AfterMoveInTable.
    if (!manager_.MoveInTable(index)) ActiveTableSwitchBTN(manager_.ActiveIndex());
}

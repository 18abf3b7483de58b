/*
 * Keeps the player's open tables as child layers of one stage layer and decides which of them is
 * in sight. A join reply enters through NtfJoinTableSuccess, which creates, revives or reuses the
 * manager and adds the table's screen, either in sight or behind the active one. The shared state
 * is tables_ with active_ as an index into it, and the top bar is brought in line after either
 * changes. A touch goes first to the manager's own layers, then to the active table, and a drag
 * that neither uses can become a swipe.
 */
#include "screens/table/manager/TableManager.h"

#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/shop/store/Store.h"
#include "screens/table/Swipe.h"
#include "screens/table/manager/AddTable.h"
#include "screens/table/manager/TableMenu.h"
#include "screens/table/manager/TopBar.h"
#include "screens/table/screen/TableScreen.h"

namespace {

/// A closed manager lingers this long, so that a join which follows at once finds it.
constexpr float kLingerSeconds = 0.5f;

/// Whether the tables have given way to the hall since the last join reply.
bool g_toMain = false;

// Needed when a join arrives after BackToMain while the old manager still exists: the hall goes,
// the pending exit is called off and the manager is offered to the stage again.
void TakeOverFromHall(CZunTableMng& manager) {
    if (CZunLayer* hall = FindScreen(StageTag::Hall)) hall->removeFromParent();
    manager.ReuseMe();
    g_stage->TryPushLayer(&manager);
}

}  // namespace

// An awaited id goes behind the active table. Any other join comes into sight, in a new manager,
// in one taken back from the hall, or beside the tables already there.
void NtfJoinTableSuccess(int32_t tableId) {
    CZunTableMng* manager = g_stage->GetTableLyrMng();
    if (manager && manager->TakeReturning(tableId)) {
        // The player did not ask for this one now: it joins the bar and leaves the table in sight where it is.
        manager->AddTableBehind(tableId)->InitLyrTable();
        g_GmAnaly->NtfOnEvent("加入牌桌", "TableID", "%d", tableId);
        return;
    }
    // Reading the flag also clears it, so one return to the hall leads to one takeover at most.
    const bool fromHall = std::exchange(g_toMain, false);
    g_stage->CancelAutoBack();
    const bool isNew = !manager;
    if (isNew) {
        manager = CZunTableMng::create();
    } else if (fromHall) {
        TakeOverFromHall(*manager);
    }
    manager->CloseAddTable();
    CZunLyrTable* table = manager->AddTableLyr(tableId);
    g_GmAnaly->NtfOnEvent("加入牌桌", "TableID", "%d", tableId);

    auto* hall = FindOpenScreen<CZunLyrMain>(StageTag::Hall);
    // The new table is not initialised on this path: NtfEnterScene2 does that for the first table
    // once the hall has made way.
    if (isNew && hall) return hall->NtfMoveOffLB();
    g_stage->PopIfNot(manager);
    if (isNew) {
        manager->NtfEnterScene2();
    } else {
        table->InitLyrTable();
    }
    NtfEndWait();
}

CZunTableMng* CZunTableMng::create() {
    return Describe(PushScreen<CZunTableMng>(StageTag::Tables)).Hidden();
}

bool CZunTableMng::init() {
    Add(Picture("BigBkg/bkg_play001.png")).Centered().Z(1);
    // The bar has to exist before the first table, because MoveInTable and AddTableBehind use
    // top_bar_ unchecked. Touch priority follows the order of these AddLayer calls and not z: the
    // store button, added last, is offered a touch first, and the bar last of the three.
    top_bar_ =
        AddLayer(engine::create<CZunTableMngTop>(*this), 20).At(width() / 2, height(), anchor::kTop).Tag(kTopBar);
    AddLayer(Button({56, 52}, "BtnImg/btn_friendChat01.png", "BtnImg/btn_friendChat02.png"), 4)
        .At(7, 585)
        .Tag(kMenuButton)
        .OnClick({this, &CZunTableMng::OnClickLeftMenu})
        ->AddImgLabel("BtnImg/btn_Table_left.png");
    AddLayer(Button("BtnImg/btn_storeNew.png", "BtnImg/btn_storeNew.png"), 10)
        .At(1076, 585)
        .Tag(kStoreButton)
        .OnTap({this, &CZunTableMng::OnClickStoreBtn});
    return true;
}

// Look-ups

CZunLyrTable* CZunTableMng::GetTableLyr(int32_t tableId) const {
    const auto found = std::ranges::find(tables_, tableId, &CZunLyrTable::TableId);
    return found == tables_.end() ? nullptr : *found;
}

int CZunTableMng::GetLyrTableIndex(const CZunLyrTable* table) const {
    const auto found = std::ranges::find(tables_, table);
    return found == tables_.end() ? kNoTable : static_cast<int>(found - tables_.begin());
}

int32_t CZunTableMng::GetCurTableID() const {
    return GetActiveTable() ? GetActiveTable()->TableId() : 0;
}

CZunJoin* CZunTableMng::GetJoinInfor() const {
    return GetActiveTable() ? GetActiveTable()->GetJoinSelf() : nullptr;
}

// Entering and leaving

void CZunTableMng::NtfEnterScene2() {
    setVisible(true);
    FinishSlides();
    if (!tables_.empty()) tables_.front()->InitLyrTable();
    PopIn(kNoPop);
    // By now the answers to a return from the hall are all here, and a table still missing was left behind.
    BringBackOwnTables();
}

void CZunTableMng::NtfExitScene() {
    setVisible(false);
    ExitWith(act::delay(kLingerSeconds));
}

void CZunTableMng::ReuseMe() {
    // The exit waits as a delay action, so stopping the actions is what keeps the layer alive.
    stopAllActions();
    NtfEnterScene();
    SetBlocked(false);
    setVisible(true);
}

void CZunTableMng::BackToMain() {
    g_toMain = true;
    // An id left in the set would make a later join of that table, chosen in the hall, slip in
    // behind an active table.
    returning_.clear();
    CZunLyrMain::create();
    CZnCSReqDT::PostToSever(DataSet::BackInHall);
}

bool CZunTableMng::TryBackToMain() {
    if (!tables_.empty()) return false;
    BackToMain();
    return true;
}

// Tables

CZunLyrTable* CZunTableMng::AddTableLyr(int32_t tableId) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) return table;
    // MoveInTable refuses while a slide runs, which would leave the new table hidden and inactive.
    FinishSlides();
    tables_.push_back(Add(CZunLyrTable::create(tableId)).Z(5).Tag(TableTag(tableId)).Hidden());
    MoveInTable(GetTableNum() - 1);
    return tables_.back();
}

CZunLyrTable* CZunTableMng::AddTableBehind(int32_t tableId) {
    if (CZunLyrTable* table = GetTableLyr(tableId)) return table;
    CZunLyrTable* table = Add(CZunLyrTable::create(tableId)).Z(5).Tag(TableTag(tableId));
    table->Rest(false);
    // Appending leaves the other indices alone, so active_ still means the same table.
    tables_.push_back(table);
    top_bar_->HeightLightSwitchBTN();
    return table;
}

// One request covers all missing tables. An id stays in returning_ until its join arrives or
// BackToMain clears the set, so a repeated call does not ask for it twice.
void CZunTableMng::BringBackOwnTables() {
    bool missing = false;
    for (const int32_t id : g_pDTMng->tableIds) {
        if (GetTableLyr(id) || !g_pDTMng->GetMineJoin(id) || returning_.contains(id)) continue;
        returning_.insert(id);
        missing = true;
    }
    // The server keeps a seat that the player left for the hall, and plays it on: the way back to it is the
    // request of the hall's continue button, which the server answers with every such table.
    if (missing) CZnCSQuik::PostToSever(JoinKind::BackToTable);
}

// The id is struck off even when the result is false: without an active table the join counts as
// an ordinary one and comes into sight.
bool CZunTableMng::TakeReturning(int32_t tableId) {
    return returning_.erase(tableId) > 0 && GetActiveTable();
}

bool CZunTableMng::MoveInTable(int index) {
    if (IsSliding() || index < 0 || index >= GetTableNum() || index == active_) return false;
    CZunLyrTable* leaving = GetActiveTable();
    CZunLyrTable* entering = tables_[index];
    // The first table has nothing to slide against and is put in place at once.
    if (!leaving) {
        entering->Rest(true);
    } else {
        // The server can open a table while the player holds a card.
        if (touch_target_ == leaving) std::exchange(touch_target_, nullptr)->OnTouchCancelled(gesture_);
        // Going from index 2 to 0, the leaving table runs RunRightExit and the entering one
        // RunLeftEnter; going up, the sides are swapped.
        index < active_ ? leaving->RunRightExit() : leaving->RunLeftExit();
        index < active_ ? entering->RunLeftEnter() : entering->RunRightEnter();
    }
    active_ = index;
    AfterMoveInTable();
    return true;
}

void CZunTableMng::AfterMoveInTable() {
    top_bar_->HeightLightSwitchBTN();
    RefTopBar(GetCurTableID());
    if (GetJoinInfor()) RefDealNum(GetCurTableID());
}

bool CZunTableMng::IsSliding() const {
    return std::ranges::any_of(tables_, &CZunLyrTable::IsSliding);
}

void CZunTableMng::FinishSlides() {
    for (CZunLyrTable* table : tables_) table->Rest(table == GetActiveTable());
}

void CZunTableMng::RemoveTableLyr(int32_t tableId) {
    CZunLyrTable* table = GetTableLyr(tableId);
    if (!table) return;
    table->ClearCardHelp();
    DestroyTable(table);
}

void CZunTableMng::DestroyTable(CZunLyrTable* table) {
    const int index = GetLyrTableIndex(table);
    // A table that is no longer in the list ends here, so a second call for it changes nothing.
    if (index == kNoTable) return;
    FinishSlides();
    if (touch_target_ == table) touch_target_ = nullptr;
    const bool wasActive = index == active_;
    tables_.erase(tables_.begin() + index);
    top_bar_->RemoveSwitch(index);
    table->removeFromParent();
    // Closing table 0 while 2 is active gives 1, still the same table. Closing the active last of
    // three also gives 1, its left neighbour. Closing the active middle one leaves 1, now the
    // former third table. Closing the sole table gives kNoTable.
    if (index < active_ || active_ == GetTableNum()) --active_;

    // Past this line at least one table remains and active_ is in range, so GetActiveTable cannot
    // be null below.
    if (TryBackToMain()) return;
    if (wasActive) GetActiveTable()->RunRightEnter();
    AfterMoveInTable();
}

// The manager's own buttons

void CZunTableMng::CloseTableTop() {
    if (CZunLyrTable* table = GetActiveTable()) table->CloseSomeLyr();
}

void CZunTableMng::ShowSomeBTN(bool show) {
    if (Node* button = child(kCoveredButton)) button->setVisible(show);
}

void CZunTableMng::OnClickAddTable() {
    CloseTableTop();
    if (child(kAddTableChooser)) return;
    AddLayer(CZunLyrAddTable::create(), 100).Tag(kAddTableChooser)->NtfEnterScene();
}

void CZunTableMng::CloseAddTable() {
    if (auto* chooser = child<CZunLyrAddTable>(kAddTableChooser)) chooser->NtfExitScene();
}

void CZunTableMng::OnClickLeftMenu() {
    CloseTableTop();
    // Without an active table the id is 0, and the menu's Back entry then does nothing.
    Describe(CZunLyrReturn::create(GetCurTableID())).At(0, height(), anchor::kUpperLeft);
}

void CZunTableMng::OnClickStoreBtn() {
    CloseTableTop();
    CZunLyrStore::create(CStoreTag::Recharge);
}

// Touches

bool CZunTableMng::touchBegan(const Touch& touch) {
    touch_target_ = nullptr;
    move_used_ = false;
    if (IsSliding() || IsBlocked() || IsLocked() || !IsTouchOn(this, touch)) return false;
    gesture_ = touch;

    CZunLyrTable* table = GetActiveTable();
    if (table) table->CancelTuoGuan();
    if (!own_buttons_suppressed_) touch_target_ = touch_list_.Offer(touch);
    if (!touch_target_ && table && table->OnTouchBegan(touch)) touch_target_ = table;
    // True even when nobody took the touch, so that touchEnded can still judge the gesture as a
    // swipe.
    return true;
}

void CZunTableMng::touchMoved(const Touch& touch) {
    // A card that a time-out takes from under the finger must not turn its drag into a swipe.
    if (touch_target_ && touch_target_->OnTouchMoved(touch)) move_used_ = true;
}

void CZunTableMng::touchEnded(const Touch& touch) {
    own_buttons_suppressed_ = false;
    // The target is cleared before the call, because handling the touch may itself close or switch
    // tables.
    if (CZunLayer* target = std::exchange(touch_target_, nullptr)) target->OnTouchEnded(touch);
    // A drag to the right asks for active_ - 1. At table 0 that is -1, which MoveInTable refuses,
    // and the table is then set back to its origin.
    if (!move_used_ && TrySwipe(touch.location - gesture_.location)) return;
    if (GetActiveTable() && !IsSliding()) GetActiveTable()->setPosition({});
}

void CZunTableMng::touchCancelled(const Touch& touch) {
    own_buttons_suppressed_ = false;
    if (CZunLayer* target = std::exchange(touch_target_, nullptr)) target->OnTouchCancelled(touch);
}

bool CZunTableMng::TrySwipe(Point distance) {
    return IsSwipe(distance, width()) && MoveInTable(distance.x > 0 ? active_ - 1 : active_ + 1);
}

void CZunTableMng::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    CZunClip::visit(renderer, parentToWorld);
    // Drawn after the whole layer, so it lies over the bar and the buttons. The call bypasses the
    // normal child drawing and needs its own visibility check.
    if (isVisible() && GetActiveTable()) GetActiveTable()->DrawTop(renderer);
}

/*
 * Runs the Fantasy Land layer: its opponents' panels, its entry and exit, and the sharing out of
 * touches. MoveInAnti brings it in and Leave takes it out, hiding the table's buttons in between;
 * exit_side_ links the two, so a layer swiped away returns from that side. A touch goes to a
 * button first, then to a card on the board, and otherwise drags the layer sideways. The table
 * receives copies of the rows, never the arrangement itself.
 */
#include "screens/table/fantasy/FantasyLayer.h"

#include <utility>

#include "model/table/Table.h"
#include "protocol/wire/TableRequests.h"
#include "screens/Screen.h"
#include "screens/table/Swipe.h"
#include "screens/table/fantasy/FantasyBoard.h"
#include "screens/table/fantasy/FantasyTimer.h"
#include "screens/table/fantasy/OpponentPanel.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kWarningSeconds = 30;

}  // namespace

CZunLyrAnti::CZunLyrAnti(CZunLyrTable& table, const CZunJoin& own) : FantasyPanel(own.hand), table_(table) {}

CZunLyrAnti* CZunLyrAnti::create(CZunLyrTable& table) {
    const CZunJoin* own = table.GetJoinSelf();
    // Without the player's own join there is no hand to arrange, so the caller gets null and must
    // check for it.
    return own ? engine::create<CZunLyrAnti>(table, *own) : nullptr;
}

bool CZunLyrAnti::init() {
    FantasyPanel::init();
    setVisible(false);
    timer_ = Add(engine::create<FantasyTimer>(kWarningSeconds)).At(568, 558).Z(10);
    left_player_ = Add(CZunLyrJoinFantasy::createA()).At(-20, 270).Z(10);
    right_player_ = Add(CZunLyrJoinFantasy::createB()).At(843, 270).Z(7);
    // Comes last because it uses the timer and both opponent panels.
    RefPlayers();
    return true;
}

// The players

void CZunLyrAnti::RefPlayers() {
    for (const CZunJoin& join : table_.GetTable()->Joins()) {
        UpdateAntiPickTimer(join);
        // An opponent in Fantasy Land who has picked shows only card backs until the result is
        // known.
        const bool secret =
            join.Has(JoinFlag::Fantasy) && join.Has(JoinFlag::Picked) && !join.Has(JoinFlag::ResultKnown);
        secret ? AntiPickOver(join.accountId) : ShowPicked1(join);
    }
}

CZunLyrJoinFantasy* CZunLyrAnti::GetJoinLyr(int32_t accountId) const {
    const CZunJoin* join = table_.GetJoinInMe(accountId);
    if (join && join->seat == CZnSeatId::Left) return left_player_;
    // The player's own seat and unknown accounts have no panel, so callers must expect null.
    return join && join->seat == CZnSeatId::Right ? right_player_ : nullptr;
}

void CZunLyrAnti::UpdateAntiPickTimer(const CZunJoin& join) {
    if (join.IsRealSelf()) timer_->EnableTimer(join.pickSecondsLeft, join.pickSecondsTotal);
    CZunLyrJoinFantasy* panel = GetJoinLyr(join.accountId);
    if (panel && join.pickSecondsLeft > 0 && join.Has(JoinFlag::InHand)) panel->EnablePickTimer(join);
}

void CZunLyrAnti::ShowPicked1(const CZunJoin& join) {
    CZunLyrJoinFantasy* panel = GetJoinLyr(join.accountId);
    if (!panel) return;
    panel->RefPickCards(join);
    panel->EnablePickTimer(join);
}

void CZunLyrAnti::AntiPickOver(int32_t accountId) {
    if (CZunLyrJoinFantasy* panel = GetJoinLyr(accountId)) panel->ShowAntiCrdBkg();
}

// Coming and going

void CZunLyrAnti::MoveInAnti() {
    NtfShowMngBTN(false);
    if (isVisible() && !IsClosing()) return;
    // An entry during the exit must cancel the exit's actions, or they would still hide the layer
    // and bring the table's buttons back.
    stopAllActions();
    setVisible(true);
    if (exit_side_ == Side::None) return NtfEnterScene();
    // The popping exit ends at kPopScale and the slide moves only the position, so the full scale
    // is restored here.
    setScale(1);
    setPosition(Beside(exit_side_));
    EnterWith(act::sequence({act::delay(0.1f), act::moveTo(kSlideSeconds, {})}));
}

void CZunLyrAnti::NtfEnterScene() {
    setPosition({});
    PopIn(kPopScale);
}

void CZunLyrAnti::NtfExitScene() {
    Leave(act::scaleTo(0.1f, kPopScale));
}

void CZunLyrAnti::Leave(Action exit) {
    // The base class is named explicitly: the override calls Leave, so a plain call would recurse.
    CZunLayer::NtfExitScene();
    // The layer is hidden and the table's buttons return only after the exit movement has
    // finished.
    runAction(act::sequence({std::move(exit), act::hide(), act::call([this] { NtfShowMngBTN(true); })}));
}

void CZunLyrAnti::NtfShowMngBTN(bool show) {
    table_.ShowBottons(show);
    // The layer's table may have no manager above it; then only the table's own buttons change.
    if (CZunTableMng* manager = table_.GetParent()) manager->ShowSomeBTN(show);
}

void CZunLyrAnti::SubmitTempPick() {
    // Saved at the table first, then sent from there.
    table_.SaveTempPickAnti(arrangement_.CopyToTempPick());
    table_.SubmitTempPickToServer();
}

void CZunLyrAnti::AddPickedCrdToTable() {
    table_.RecvTempPickAnti(arrangement_.CopyToTempPick());
}

void CZunLyrAnti::OnAutoPick() {
    // A full arrangement is confirmed as it lies; an incomplete one is not, and the layer just
    // closes.
    table_.GetJoinSelf() && arrangement_.IsComplete() ? OnClickfinish() : NtfExitScene();
}

void CZunLyrAnti::OnClickfinish() {
    const CZunJoin* own = table_.GetJoinSelf();
    if (!own) {
        ReleaseGroup();
        return ShowRedTip("出错了");
    }
    if (!Finish()) return;

    CZnPickArg pick{.tableId = own->tableId};
    const int count = CopyPickAryToMsg(pick, *own, arrangement_.CopyToTempPick(), kPlacedCardCount);
    if (table_.SendPick(pick)) own->SafeTestSendPikup(count, pick);

    NtfShowMngBTN(true);
    AddPickedCrdToTable();
    table_.ShowBTNSubmit(true);
    table_.ShowBTNAutoPick(false);
    NtfExitScene();
}

// Touches: a button takes one, or a card, or else it drags the whole layer.

bool CZunLyrAnti::touchBegan(const Touch& touch) {
    // Puts back a card still lifted from an earlier touch before a new one begins.
    board_->ClearDrag();
    holds_touch_ = CZunLayer::touchBegan(touch);
    // IsTouched means that a button has taken the touch, and then no card may be lifted.
    if (holds_touch_ && !IsTouched()) board_->PickUp(touch);
    return holds_touch_;
}

void CZunLyrAnti::touchMoved(const Touch& touch) {
    if (!holds_touch_ || IsTouched()) return CZunLayer::touchMoved(touch);
    if (board_->Dragged()) return board_->Follow(touch);
    const Point step = touch.location - touch.previous;
    // Adds only the horizontal part of each step, so the layer cannot drift up or down.
    if (IsSideways(step)) setX(x() + step.x);
}

void CZunLyrAnti::touchEnded(const Touch& touch) {
    // The flag is cleared before anything else, so a later end or cancel is not handled as part of
    // this touch.
    if (!std::exchange(holds_touch_, false) || IsTouched()) return CZunLayer::touchEnded(touch);
    board_->Dragged() ? OnTouchCrdNdEnd() : OnTouchSelfEnd(touch);
}

void CZunLyrAnti::touchCancelled(const Touch& touch) {
    if (!std::exchange(holds_touch_, false)) return;
    CZunLayer::touchCancelled(touch);
    // The layer may have been dragged aside before the cancel, so it returns to its origin.
    setPosition({});
    if (board_->Dragged()) OnTouchCrdNdCanceled();
}

void CZunLyrAnti::OnTouchCrdNdCanceled() {
    // Refresh also ends the drag; the lifted card goes home and the arrangement stays unchanged.
    board_->Refresh();
    SubmitTempPick();
}

void CZunLyrAnti::OnTouchSelfEnd(const Touch& touch) {
    const Point way = touch.location - touch.start;
    // Too short a swipe puts the layer back in place, and exit_side_ keeps its value.
    if (!IsSwipe(way, width())) return setPosition({});
    // The table gets the rows before the layer slides away, so it shows the cards as they were
    // left.
    AddPickedCrdToTable();
    exit_side_ = way.x < 0 ? Side::Left : Side::Right;
    Leave(act::moveTo(kSlideSeconds, Beside(exit_side_)));
}

void CZunLyrAnti::DrawTopNode(engine::Renderer& renderer) {
    // Draws the lifted card once more above the rest, as its level only orders it among the
    // board's own children.
    if (isVisible() && board_->Dragged()) board_->Dragged()->redrawOnTop(renderer);
}

// Who gets a touch on the table, how the table slides, and how its panels close.

#include "screens/Screen.h"
#include "screens/table/Swipe.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"

namespace {

constexpr int kSlideAction = 1;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void CZunLyrTable::PushTouchLyr(CZunLayer* layer, bool atBack) {
    atBack ? touch_list_.PushBack(layer) : touch_list_.PushFront(layer);
}

// The table's message box and the Fantasy Land board lie over everything else, so they are asked first about every
// step of a gesture, even of one that began before they came.

CZunLayer* CZunLyrTable::GetMsgBox() const {
    return child<CZunLayer>(kMessageBox);
}

CZunLayer* CZunLyrTable::GetTouchableAnti() const {
    // The board answers nothing while it is slid away or still sliding in.
    CZunLyrAnti* fantasy = GetAntiLyr();
    return fantasy && fantasy->isVisible() && !fantasy->IsBlocked() ? fantasy : nullptr;
}

bool CZunLyrTable::OnTouchBegan(const Touch& touch) {
    touch_target_ = nullptr;
    if (IsBlocked() || sliding_ || !isVisible()) return false;
    last_touch_ = touch.location;

    if (CZunLayer* box = GetMsgBox(); box && box->OnTouchBegan(touch)) {
        touch_target_ = box;
        return true;
    }
    // The board keeps its gesture to itself, and gets every step of it below without being the target.
    if (CZunLayer* fantasy = GetTouchableAnti(); fantasy && fantasy->OnTouchBegan(touch)) return true;
    touch_target_ = touch_list_.Offer(touch);
    for (CZunLyrSeat* seat : seats_) {
        if (!touch_target_ && seat->OnTouchBegan(touch)) touch_target_ = seat;
    }
    return touch_target_ || IsTouchOn(this, touch);
}

bool CZunLyrTable::OnTouchMoved(const Touch& touch) {
    if (CZunLayer* box = GetMsgBox(); box && box->OnTouchMoved(touch)) {
        touch_target_ = box;
        return true;
    }
    if (CZunLayer* fantasy = GetTouchableAnti(); fantasy && fantasy->OnTouchMoved(touch)) return true;
    if (touch_target_ && touch_target_->OnTouchMoved(touch)) return true;

    const Point step = touch.location - std::exchange(last_touch_, touch.location);
    if (IsSideways(step) && !sliding_ && GetParent() && GetParent()->GetTableNum() > 1) setX(x() + step.x);
    return false;
}

bool CZunLyrTable::OnTouchEnded(const Touch& touch) {
    CZunLayer* target = std::exchange(touch_target_, nullptr);
    CZunLayer* box = GetMsgBox();
    if (box && box->OnTouchEnded(touch)) return target == box || !target || target->OnTouchEnded(touch);
    if (CZunLayer* fantasy = GetTouchableAnti(); fantasy && fantasy->OnTouchEnded(touch)) return true;
    return target && target->OnTouchEnded(touch);
}

bool CZunLyrTable::OnTouchCancelled(const Touch& touch) {
    CZunLayer* target = std::exchange(touch_target_, nullptr);
    if (CZunLayer* fantasy = GetTouchableAnti(); fantasy && fantasy->OnTouchCancelled(touch)) return true;
    if (!sliding_) setPosition({});
    return target && target->OnTouchCancelled(touch);
}

void CZunLyrTable::DrawTop(engine::Renderer& renderer) {
    if (!isVisible()) return;
    OwnSeat().DrawTopNode(renderer);
    if (CZunLyrAnti* fantasy = GetAntiLyr()) fantasy->DrawTopNode(renderer);
}

// Slides; `side` is -1 for the left and 1 for the right.

void CZunLyrTable::Enter(float side) {
    setVisible(true);
    setPosition(side * width(), 0);
    Slide(act::sequence({act::delay(0.1f), act::moveTo(kSlideSeconds, {})}), true);
}

void CZunLyrTable::Exit(float side) {
    Slide(act::moveTo(kSlideSeconds, {side * width(), 0}), false);
}

void CZunLyrTable::Slide(Action motion, bool shownAfterwards) {
    sliding_ = true;
    SetBlocked(true);
    stopAction(kSlideAction);
    runAction(act::sequence({std::move(motion), act::call([this, shownAfterwards] { Rest(shownAfterwards); })}),
              kSlideAction);
}

void CZunLyrTable::Rest(bool shown) {
    sliding_ = false;
    setPosition({});
    setVisible(shown);
    SetBlocked(!shown);
    stopAction(kSlideAction);
}

// Panels

bool CZunLyrTable::ClosePanel(Child panel) {
    auto* layer = child<CZunLayer>(panel);
    if (layer && !layer->IsClosing()) layer->NtfExitScene();
    return layer != nullptr;
}

bool CZunLyrTable::CloseSomeLyr() {
    const bool tableChat = ClosePanel(kTableChat);
    return ClosePanel(kWorldChat) || tableChat;
}

void CZunLyrTable::CloseOtherLyr(Child kept) {
    for (const Child panel : {kTableChat, kWorldChat, kTableInformation, kSpectatorList}) {
        if (panel != kept) ClosePanel(panel);
    }
}

void CZunLyrTable::LockBTN() {
    SetBlocked(true);
    scheduleOnce(&CZunLyrTable::UnLockBTN, 0.3f);
}

void CZunLyrTable::NtfEnableTopTouch() {
    if (CZunTableMng* manager = GetParent()) manager->SuppressOwnButtons();
}

/*
 * Plays a Fantasy Land hand with a fixed deal of fourteen cards on top of the lesson. While a card
 * is being dragged, touches go to the board, and otherwise to the base panel. A finished
 * arrangement is handed to the lesson before the panel closes.
 */
#include "screens/tutorial/lesson/LessonFantasy.h"

#include "screens/table/fantasy/FantasyBoard.h"
#include "screens/tutorial/FixedCards.h"
#include "screens/tutorial/lesson/Lesson.h"

CZunHelpAnti::CZunHelpAnti(CGavoHelpTable& lesson)
    : FantasyPanel(AsHand(FixedCards("As Ah Ad Ks Kc Qh Jh 9h 8s 8d 6h 5c 3h 2c"))), lesson_(lesson) {}

CZunHelpAnti* CZunHelpAnti::create(CGavoHelpTable& lesson) {
    // Over all of the lesson, its skip button too.
    CZunHelpAnti* layer = lesson.Add(engine::create<CZunHelpAnti>(lesson)).Z(3000).Priority(-2);
    layer->NtfEnterScene();
    return layer;
}

bool CZunHelpAnti::touchBegan(const Touch& touch) {
    if (FantasyPanel::touchBegan(touch) && !IsTouched()) board_->PickUp(touch);
    // Claims the touch in every case, even when no card was picked up.
    return true;
}

void CZunHelpAnti::touchMoved(const Touch& touch) {
    board_->Dragged() ? board_->Follow(touch) : FantasyPanel::touchMoved(touch);
}

void CZunHelpAnti::touchEnded(const Touch& touch) {
    board_->Dragged() ? OnTouchCrdNdEnd() : FantasyPanel::touchEnded(touch);
}

void CZunHelpAnti::touchCancelled(const Touch& touch) {
    board_->Dragged() ? board_->ClearDrag() : FantasyPanel::touchCancelled(touch);
}

void CZunHelpAnti::OnClickfinish() {
    // When Finish() returns false the panel stays open and the lesson receives nothing.
    if (!Finish()) return;
    lesson_.RecvTempPickAnti(arrangement_.CopyToTempPick());
    NtfExitScene();
}

// What a lesson's seat can do beyond the present script.

#include "model/table/Join.h"
#include "screens/Screen.h"
#include "screens/table/seat/SeatLayout.h"
#include "screens/tutorial/lesson/LessonSeat.h"

void CZunHelpSeat::AddViewHandNode(int count) {
    const SeatLayout& layout = LayoutOf(id_);
    const bool fan = count == kFullRowSize;
    // The dealing animations put their backs into the same group, so it is emptied first, or both
    // would show.
    RemoveTempDealCrd();
    AddTo(backs_, CZunNdPoker::create())
        .At(fan ? layout.rows[RowIndex(RowId::Middle)] : layout.hand)
        ->AddBkgCard(fan ? CZunNdPoker::BackLayout::Fan : CZunNdPoker::BackLayout::Line, layout.card, count);
}

void CZunHelpSeat::InitPickedCard(const CZunJoin& join) {
    int nextIndex = 0;
    for (size_t i = 0; i < kRowCount; ++i) rows_[i]->InitPokerCards(nextIndex, join.rows[i], join.IsRealSelf());
}

void CZunHelpSeat::RefPickAntiCrds(std::span<const CZnPickCrd> rows) {
    ClearHandCard();
    ClearPickedCard();
    int nextIndex = 0;
    // Both clears have run by now, so with two rows given the bottom row stays empty. Rows beyond
    // the third are ignored.
    for (size_t i = 0; i < std::min(rows.size(), kRowCount); ++i) rows_[i]->AddAntiPickCrd(nextIndex, rows[i]);
}

void CZunHelpSeat::ClearHandCard() {
    // The drag ends before the row is emptied, so that the board does not go on holding a card
    // that is gone.
    board_.ResetSelCrdNd();
    GetPokerNd(kHandRow).ClearPokerNd();
}

void CZunHelpSeat::ClearPickedCard() {
    board_.ResetSelCrdNd();
    for (size_t i = 0; i < kRowCount; ++i) rows_[i]->ClearPokerNd();
}

void CZunHelpSeat::ClearCurPickUp() {
    board_.ResetSelCrdNd();
    for (size_t i = 0; i < kRowCount; ++i) rows_[i]->ClearUnlockedPokerNd();
}

bool CZunHelpSeat::IsAllTurned() const {
    // Covers the hand row too, unlike the clearing loops above, which stop after the three placed
    // rows.
    return std::ranges::all_of(rows_, &CZunNdPoker::IsTurned);
}

void CZunHelpSeat::LockBotomThreeCrd() {
    // Slots 3 and 4 of the row keep their flags.
    for (int i = 0; i < 3; ++i) GetPokerNd(RowId::Bottom).GetCardNd(i)->movable = false;
}

void CZunHelpSeat::DrawTopNode(engine::Renderer& renderer) {
    if (isVisible() && board_.Dragged()) board_.Dragged()->redrawOnTop(renderer);
}

void CZunHelpSeat::AddRemoveAction(Node* node, float seconds) {
    node->runAction(act::sequence({act::delay(seconds), act::remove()}));
}

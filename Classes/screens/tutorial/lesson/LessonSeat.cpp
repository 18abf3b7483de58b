/*
 * Shows one seat of the lesson's table: card backs fly in, faces replace them, and flags on the
 * slots say what the player may move. The size of a deal alone tells the first one, five cards for
 * the bottom row, from the later ones for the hand. Touches go to a card board that works on the
 * seat's own rows, and picking up a card makes the lesson clear its pointers away.
 */
#include "screens/tutorial/lesson/LessonSeat.h"

#include "model/player/CardPictures.h"
#include "screens/Screen.h"
#include "screens/table/seat/SeatHead.h"
#include "screens/table/seat/SeatLayout.h"
#include "screens/table/seat/SeatRows.h"
#include "screens/tutorial/FixedCards.h"
#include "screens/tutorial/lesson/Lesson.h"

namespace {

constexpr float kSecondsBetweenCards = 0.15f;
constexpr float kFlightSeconds = 0.2f;
constexpr CardBoard::Rules kDragRules{.returnsToHand = true};
/// Beside the top row, higher than at a real table.
constexpr Point kOwnHead{70, 257};

bool IsFirstDeal(size_t count) {
    return count == kFullRowSize;
}

/// A deal of more cards than a hand holds is taken for the first one; a deal of none shows nothing.
int DealtCount(int count) {
    return count > static_cast<int>(kPlacedCardCount) ? static_cast<int>(kFullRowSize) : count;
}

}  // namespace

bool CZunHelpSeat::init() {
    const SeatLayout& layout = LayoutOf(id_);
    setSize(layout.size);
    head_ = Add(engine::create<SeatHead>(id_)).Z(12);
    if (id_ == CZnSeatId::Bottom) head_->setPosition(kOwnHead - layout.head);

    // The rows come first, because GetPokerNd and the card board both work on them.
    rows_ = AddSeatRows(*this, id_);
    GetPokerNd(kHandRow).setVisible(false);
    board_ = CardBoard(rows_);
    backs_ = Add(Group()).Z(105);
    SetBlocked(false);
    return true;
}

CGavoHelpTable* CZunHelpSeat::GetParent() const {
    return dynamic_cast<CGavoHelpTable*>(parent());
}

void CZunHelpSeat::FlyBack(int index, Size size, Action flight) {
    // Every card of a deal is announced as the deal begins.
    NtfPlayLicensing();
    AddTo(backs_, Picture(GetCrdBkgA()))
        .At(LayoutOf(id_).dealSource, anchor::kLowerLeft)
        .Stretch(size)
        .Run(act::sequence({act::delay(kSecondsBetweenCards * static_cast<float>(index)), std::move(flight)}));
}

void CZunHelpSeat::RunDealRightAnima(int count) {
    count = DealtCount(count);
    constexpr Size kBack{45, 60};
    constexpr std::array<float, kFullRowSize> kFanDegrees{-60, -30, 80, 30, 10};
    for (int i = 0; i < count; ++i) {
        // Five backs meet at one point, where each turns at once by its own angle; three lie in a
        // line at x 97, 102 and 107.
        FlyBack(i, kBack,
                IsFirstDeal(count)
                    ? act::sequence({act::moveTo(kFlightSeconds, {305, 177}), act::rotateBy(0, kFanDegrees.at(i))})
                    : act::moveTo(kFlightSeconds, {97 + 5 * i, 120}));
    }
}

void CZunHelpSeat::RunDealDownAnima(int count) {
    count = DealtCount(count);
    // An empty deal stops here, or the delay below would be negative.
    if (count <= 0) return;
    // Onto the bottom row, or just short of the hand's corner, where the faces then turn over.
    const Point first = count > 3 ? Point(135, 20) : Point(206, 310);
    for (int i = 0; i < count; ++i) FlyBack(i, {63, 88}, act::moveTo(kFlightSeconds, first + Point(72 * i, 0)));
    after(kSecondsBetweenCards * static_cast<float>(count - 1), [this, count] {
        RemoveTempDealCrd();
        if (IsFirstDeal(count)) return;
        for (CZunNdPoker* row : rows_) row->ClearPokerNdflag();
    });
}

void CZunHelpSeat::ShowHelpHandBtm(std::span<const CZnCard> cards) {
    // Locking comes before the size check, so a span that is too long still leaves the seat
    // locked.
    board_.LockAll();
    if (cards.size() > kFullRowSize) return;
    const bool firstDeal = IsFirstDeal(cards.size());
    GetPokerNd(kHandRow).setVisible(!firstDeal);
    GetPokerNd(firstDeal ? RowId::Bottom : kHandRow).AddPokerCards2(AsHand(cards), true);
    board_.EnableAllEmpty();
    // The argument means unlock, so false closes the slots of the hand, which is hidden in a first
    // deal.
    if (firstDeal) LockSomeNodeCrd(kHandRow, false);
}

void CZunHelpSeat::Lay(RowId row, int firstIndex, std::span<const CZnCard> cards) {
    for (const CZnCard& card : cards) {
        // Each index must name an existing slot, since the result is used directly.
        CZunCardNd* slot = GetPokerNd(row).GetCardNd(firstIndex++);
        slot->ResetCardNode();
        slot->AddCrdImg2(0, card);
    }
}

void CZunHelpSeat::EnableSomeCrd(RowId row, int index, bool enable) {
    // The whole row is set first and the one slot after it, or the loop would overwrite that slot.
    // With (Bottom, 3, true) slots 0, 1, 2 and 4 close and slot 3 opens.
    LockSomeNodeCrd(row, !enable);
    if (CZunCardNd* slot = GetPokerNd(row).GetCardNd(index)) slot->movable = enable;
}

void CZunHelpSeat::LockSomeNodeCrd(RowId row, bool unlock) {
    for (CZunCardNd* slot : GetPokerNd(row).GetCrdNds()) slot->movable = unlock;
}

bool CZunHelpSeat::touchBegan(const Touch& touch) {
    if (IsBlocked() || !isVisible()) return false;
    // The lesson's pointers go only when a card is really picked up. A touch elsewhere on the seat
    // is claimed and changes nothing here, and one outside it is declined.
    if (!board_.PickUp(touch)) return IsTouchOn(this, touch);
    if (CGavoHelpTable* table = GetParent()) {
        table->ShowCrdFrm(false);
        table->HandDisvsb();
    }
    return true;
}

void CZunHelpSeat::touchMoved(const Touch& touch) {
    board_.Follow(touch, kDragRules);
}

void CZunHelpSeat::touchEnded(const Touch& touch) {
    board_.Release(touch, kDragRules);
}

void CZunHelpSeat::touchCancelled(const Touch&) {
    CGavoHelpTable* table = GetParent();
    // ResetSelCrdNd stands first in the condition, so that it runs even when the parent is not a
    // lesson.
    if (board_.ResetSelCrdNd() && table) table->ScaleCrdFream(0.1f, 1);
}

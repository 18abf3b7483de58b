/*
 * Builds, evaluates and compares rows of cards. A row starts with no made hand; makePokerScore has
 * EvaluateRow order the slots and set the hand, then settles the royalty. The comparisons, labels
 * and score text rely on that stored hand, so evaluation has to come first.
 */
#include "model/rules/Row.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "GavoUtil/text/Format.h"
#include "model/rules/Evaluation.h"

CZnPickCrd CZnPickCrd::LaidOut(RowId id, std::span<const CZnCard> cards) {
    CZnPickCrd row;
    row.id = id;
    row.clearPick(RowSize(id));
    // Surplus cards are dropped and missing ones leave empty slots: two cards for a top row leave
    // the third slot empty.
    for (size_t i = 0; i < std::min(cards.size(), row.slots.size()); ++i) row.slots[i].SetCard(cards[i]);
    return row;
}

void CZnPickCrd::Clear() {
    poker = CCrdPoker::None;
    id = RowId::None;
    royalty = 0;
    changed = false;
}

void CZnPickCrd::clearPick(size_t count) {
    slots.assign(count, {});
}

void CZnPickCrd::SetPoker(CCrdPoker code) {
    // Compared before the assignment, since afterwards the two codes would always match.
    changed = code != poker;
    poker = code;
}

bool CZnPickCrd::isCardValid() const {
    return std::all_of(slots.begin(), slots.end(), [](const CZnPickH& slot) { return slot.IsValid(); });
}

int CZnPickCrd::GetRealCount() const {
    return static_cast<int>(std::ranges::count_if(slots, &CZnPickH::IsValid));
}

int CZnPickCrd::GetHideCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const CZnPickH& s) { return s.isNew && !s.isShown; }));
}

bool CZnPickCrd::isUsed(int index) const {
    if (index < 0 || index >= std::ssize(slots)) return true;
    return slots[index].isNew && slots[index].IsValid();
}

void CZnPickCrd::makeSurePoker() {
    // A row whose hand is already known keeps its slot order.
    if (poker == CCrdPoker::None && isCardValid()) EvaluateRow(*this);
}

void CZnPickCrd::makePokerScore() {
    makeSurePoker();
    if (poker == CCrdPoker::None) {
        royalty = 0;
    } else {
        // The card count picks the table, not the id.
        royalty = GetRealCount() == kTopRowSize ? TopRowRoyalty(*this) : FullRowRoyalty(poker, id);
    }
}

bool CZnPickCrd::IsStraight() const {
    return poker == CCrdPoker::RoyalFlush || poker == CCrdPoker::StraightFlush || poker == CCrdPoker::Straight;
}

bool CZnPickCrd::IsUpQQ() const {
    if (poker != CCrdPoker::OnePair) return poker >= CCrdPoker::RoyalFlush && poker <= CCrdPoker::ThreeKind;
    // Grouping puts the pair first, so 5-Q-Q reads as Q-Q-5 and the second card gives the pair's
    // rank, 12.
    const GroupedCards cards = Grouped(*this);
    return cards.count > 1 && cards[0].IsValid() && cards[1].rank >= kQueen;
}

RowResult CZnPickCrd::IsBig(const CZnPickCrd& other) const {
    if (poker != other.poker) return poker < other.poker ? RowResult::Win : RowResult::Loss;
    const GroupedCards mine = Grouped(*this);
    const GroupedCards theirs = Grouped(other);
    // A top row has three cards against five, so 9-9-K ties with 9-9-K-4-2.
    size_t count = std::min(mine.count, theirs.count);
    if (IsStraight() && count > 0) --count;  // The last card may be an ace that counts as one.
    for (size_t i = 0; i < count; ++i) {
        if (mine[i].rank != theirs[i].rank) return mine[i].rank > theirs[i].rank ? RowResult::Win : RowResult::Loss;
    }
    return RowResult::Tie;
}

std::string CZnPickCrd::GetPokerName() const {
    static constexpr std::array kLabelOfHand{1, 2, 4, 8, 5, 3, 6, 9, 7, 10};
    if (poker < CCrdPoker::RoyalFlush || poker > CCrdPoker::HighCard) return {};
    // Labels are numbered differently from the codes: Straight is code 6, which reads entry 5 and
    // gives Made_hand_03.png.
    return Format("ImgTxt/Made_hand_%02d.png", kLabelOfHand[static_cast<size_t>(poker) - 1]);
}

std::string CZnPickCrd::GetScoreTxt() const {
    return poker == CCrdPoker::None ? std::string() : Format("+%d", royalty);
}

void CZnPickCrd::PrintPickCrd() const {
    std::printf("Pos = %d", static_cast<int>(id));
    for (const CZnPickH& slot : slots) std::printf(", (%d|%d|%d)", static_cast<int>(slot.suit), slot.rank, slot.isNew);
    std::printf("\n");
}

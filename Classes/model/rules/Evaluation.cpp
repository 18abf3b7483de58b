#include "model/rules/Evaluation.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array g_poker_gen{IsPokerRoyalflush, IsPokerStraightflush, IsPokerFourkind,  IsPokerFullhouse,
                                 IsPokerFlush,      IsPokerStraight,      IsPokerThreekind, IsPokerTwopairs,
                                 IsPokerOnepairs,   IsPokerHighcard};

bool HasFiveSlots(const CZnPickCrd& row) {
    return row.slots.size() == kFullRowSize;
}

bool SameRank(const CZnPickCrd& row, size_t first, size_t last) {
    for (size_t i = first; i < last; ++i) {
        if (row.slots[i].rank != row.slots[i + 1].rank) return false;
    }
    return true;
}

bool IsOneSuit(const CZnPickCrd& row) {
    for (const CZnPickH& slot : row.slots) {
        if (slot.suit != row.slots[0].suit) return false;
    }
    return true;
}

/// Whether the slots from `first` on count down from `rank`.
bool CountsDown(const CZnPickCrd& row, size_t first, CCrdNum rank) {
    for (size_t i = first; i < kFullRowSize; ++i, --rank) {
        if (row.slots[i].rank != rank) return false;
    }
    return true;
}

/// Recognises a straight. In A-5-4-3-2 the ace counts as one and moves to the end.
bool TakeStraight(CZnPickCrd& row) {
    if (CountsDown(row, 1, row.slots[0].rank - 1)) return true;
    if (row.slots[0].rank != kAce || !CountsDown(row, 1, 5)) return false;
    std::rotate(row.slots.begin(), row.slots.begin() + 1, row.slots.end());
    return true;
}

bool Accept(CZnPickCrd& row, CCrdPoker poker) {
    row.SetPoker(poker);
    row.royalty = FullRowRoyalty(poker, row.id);
    return true;
}

/// Cards that share their rank come first, then the single ones, each from high to low.
/// Counting each card's place has no branch that depends on the cards, which makes it faster than a sort.
template <size_t Count>
void OrderByGroups(std::vector<CZnPickH>& slots) {
    constexpr int kAboveAnyRank = 256;
    std::array<CZnPickH, Count> cards;
    std::copy_n(slots.begin(), Count, cards.begin());
    std::array<int, Count> weights;
    for (size_t i = 0; i < Count; ++i) {
        int sameRank = 0;
        for (const CZnPickH& other : cards) sameRank += other.rank == cards[i].rank;
        const int weight = cards[i].rank + (sameRank > 1) * kAboveAnyRank;
        weights[i] = weight * static_cast<int>(Count) - static_cast<int>(i);  // No two are equal.
    }
    for (size_t i = 0; i < Count; ++i) {
        size_t place = 0;
        for (int other : weights) place += other > weights[i];
        slots[place] = cards[i];
    }
}

CCrdPoker TopRowHand(const CZnPickCrd& row) {
    if (SameRank(row, 0, 2)) return CCrdPoker::ThreeKind;
    return SameRank(row, 0, 1) || SameRank(row, 1, 2) ? CCrdPoker::OnePair : CCrdPoker::HighCard;
}

}  // namespace

void EvaluateRow(CZnPickCrd& row) {
    if (row.slots.size() != RowSize(row.id)) return;
    if (row.id == RowId::Top) {
        OrderByGroups<kTopRowSize>(row.slots);
        IsPokerOther(row);
        return;
    }
    OrderByGroups<kFullRowSize>(row.slots);
    for (const auto evaluator : g_poker_gen) {
        if (evaluator(row)) return;
    }
}

int FullRowRoyalty(CCrdPoker poker, RowId id) {
    const bool bottom = id == RowId::Bottom;
    switch (poker) {
        case CCrdPoker::RoyalFlush: return bottom ? 25 : 50;
        case CCrdPoker::StraightFlush: return bottom ? 15 : 30;
        case CCrdPoker::FourKind: return bottom ? 10 : 20;
        case CCrdPoker::FullHouse: return bottom ? 6 : 12;
        case CCrdPoker::Flush: return bottom ? 4 : 8;
        case CCrdPoker::Straight: return bottom ? 2 : 4;
        case CCrdPoker::ThreeKind: return bottom ? 0 : 2;
        default: return 0;
    }
}

int TopRowRoyalty(const CZnPickCrd& row) {
    const CCrdNum rank = row.slots[1].rank;  // The middle card belongs to any pair.
    switch (TopRowHand(row)) {
        case CCrdPoker::ThreeKind: return rank + 8;             // 10 for twos, 22 for aces.
        case CCrdPoker::OnePair: return std::max(rank - 5, 0);  // 1 for sixes, 9 for aces.
        default: return 0;
    }
}

bool IsPokerRoyalflush(CZnPickCrd& row) {
    return HasFiveSlots(row) && IsOneSuit(row) && CountsDown(row, 0, kAce) && Accept(row, CCrdPoker::RoyalFlush);
}

bool IsPokerStraightflush(CZnPickCrd& row) {
    return HasFiveSlots(row) && IsOneSuit(row) && TakeStraight(row) && Accept(row, CCrdPoker::StraightFlush);
}

bool IsPokerFourkind(CZnPickCrd& row) {
    return HasFiveSlots(row) && (SameRank(row, 0, 3) || SameRank(row, 1, 4)) && Accept(row, CCrdPoker::FourKind);
}

bool IsPokerFullhouse(CZnPickCrd& row) {
    if (!HasFiveSlots(row)) return false;
    if (SameRank(row, 0, 2) && SameRank(row, 3, 4)) return Accept(row, CCrdPoker::FullHouse);
    if (!SameRank(row, 0, 1) || !SameRank(row, 2, 4)) return false;
    // The three decide a comparison, so they lead.
    std::swap(row.slots[0], row.slots[3]);
    std::swap(row.slots[1], row.slots[4]);
    return Accept(row, CCrdPoker::FullHouse);
}

bool IsPokerFlush(CZnPickCrd& row) {
    return HasFiveSlots(row) && IsOneSuit(row) && Accept(row, CCrdPoker::Flush);
}

bool IsPokerStraight(CZnPickCrd& row) {
    return HasFiveSlots(row) && TakeStraight(row) && Accept(row, CCrdPoker::Straight);
}

bool IsPokerThreekind(CZnPickCrd& row) {
    if (!HasFiveSlots(row)) return false;
    const bool three = (SameRank(row, 0, 2) && !SameRank(row, 3, 4)) || (SameRank(row, 2, 4) && !SameRank(row, 0, 1));
    return three && Accept(row, CCrdPoker::ThreeKind);
}

bool IsPokerTwopairs(CZnPickCrd& row) {
    if (!HasFiveSlots(row)) return false;
    const auto pairAt = [&](size_t i) { return SameRank(row, i, i + 1); };
    const bool two = (pairAt(0) && (pairAt(2) || pairAt(3))) || (pairAt(1) && pairAt(3));
    return two && Accept(row, CCrdPoker::TwoPairs);
}

bool IsPokerOnepairs(CZnPickCrd& row) {
    if (!HasFiveSlots(row)) return false;
    const auto pairAt = [&](size_t i) { return SameRank(row, i, i + 1); };
    return (pairAt(0) || pairAt(1) || pairAt(2) || pairAt(3)) && Accept(row, CCrdPoker::OnePair);
}

bool IsPokerHighcard(CZnPickCrd& row) {
    return HasFiveSlots(row) && Accept(row, CCrdPoker::HighCard);
}

bool IsPokerOther(CZnPickCrd& row) {
    if (row.slots.size() != kTopRowSize) return false;
    row.SetPoker(TopRowHand(row));
    row.royalty = TopRowRoyalty(row);
    return true;
}

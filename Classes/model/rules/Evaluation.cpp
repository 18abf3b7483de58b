#include "model/rules/Evaluation.h"

#include <algorithm>
#include <array>
#include <span>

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

using FiveCards = std::span<CZnPickH, kFullRowSize>;
using ThreeCards = std::span<const CZnPickH, kTopRowSize>;

FiveCards FiveOf(std::vector<CZnPickH>& slots) {
    return FiveCards(slots.data(), kFullRowSize);
}

/// A-5-4-3-2 as grouping leaves it, before the ace has moved to the end.
bool IsWheel(FiveCards cards) {
    constexpr std::array<CCrdNum, kFullRowSize> kWheel{kAce, 5, 4, 3, 2};
    return std::ranges::equal(cards, kWheel, {}, &CZnPickH::rank);
}

/// In A-5-4-3-2 the ace counts as one, so it goes to the end.
void PutAceLast(FiveCards cards) {
    std::rotate(cards.begin(), cards.begin() + 1, cards.end());
}

/// A full house whose pair outranks its three, as grouping leaves it.
bool IsPairBeforeThree(FiveCards cards) {
    const auto same = [&](size_t a, size_t b) { return cards[a].rank == cards[b].rank; };
    return same(0, 1) && same(2, 3) && same(3, 4) && !same(1, 2);
}

/// The three decide a comparison of full houses, so they lead.
void PutThreeFirst(FiveCards cards) {
    std::swap(cards[0], cards[3]);
    std::swap(cards[1], cards[4]);
}

/// Recognises a straight, putting the ace of A-5-4-3-2 last.
bool TakeStraight(CZnPickCrd& row) {
    if (CountsDown(row, 1, row.slots[0].rank - 1)) return true;
    if (!IsWheel(FiveOf(row.slots))) return false;
    PutAceLast(FiveOf(row.slots));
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
void OrderByGroups(std::span<CZnPickH, Count> slots) {
    constexpr int kAboveAnyRank = 256;
    std::array<CZnPickH, Count> cards;
    std::ranges::copy(slots, cards.begin());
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

/// The made hand of three grouped cards.
CCrdPoker ThreeCardHand(ThreeCards cards) {
    const bool firstTwo = cards[0].rank == cards[1].rank;
    const bool lastTwo = cards[1].rank == cards[2].rank;
    if (firstTwo && lastTwo) return CCrdPoker::ThreeKind;
    return firstTwo || lastTwo ? CCrdPoker::OnePair : CCrdPoker::HighCard;
}

/// What three grouped cards earn in the top row.
int ThreeCardRoyalty(ThreeCards cards) {
    const CCrdNum rank = cards[1].rank;  // The middle card belongs to any pair.
    switch (ThreeCardHand(cards)) {
        case CCrdPoker::ThreeKind: return rank + 8;             // 10 for twos, 22 for aces.
        case CCrdPoker::OnePair: return std::max(rank - 5, 0);  // 1 for sixes, 9 for aces.
        default: return 0;
    }
}

}  // namespace

void EvaluateRow(CZnPickCrd& row) {
    if (row.slots.size() == kTopRowSize) OrderByGroups(std::span<CZnPickH, kTopRowSize>(row.slots));
    if (row.slots.size() == kFullRowSize) OrderByGroups(FiveOf(row.slots));
    // The evaluators refuse a row of the wrong size, which keeps no made hand.
    if (row.id == RowId::Top) {
        IsPokerOther(row);
        return;
    }
    for (const auto evaluator : g_poker_gen) {
        if (evaluator(row)) return;
    }
}

GroupedCards Grouped(const CZnPickCrd& row) {
    GroupedCards grouped;
    grouped.count = std::min(row.slots.size(), grouped.cards.size());
    std::copy_n(row.slots.begin(), grouped.count, grouped.cards.begin());
    if (!row.isCardValid()) return grouped;
    if (grouped.count == kTopRowSize) OrderByGroups(std::span(grouped.cards).first<kTopRowSize>());
    if (grouped.count != kFullRowSize) return grouped;

    const FiveCards five(grouped.cards);
    OrderByGroups(five);
    if (IsPairBeforeThree(five)) PutThreeFirst(five);
    if (IsWheel(five)) PutAceLast(five);
    return grouped;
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
    std::array<CZnPickH, kTopRowSize> cards;
    auto next = cards.begin();
    for (const CZnPickH& slot : row.slots) {
        if (!slot.IsValid()) continue;
        if (next == cards.end()) return 0;
        *next++ = slot;
    }
    if (next != cards.end()) return 0;
    OrderByGroups(std::span(cards));
    return ThreeCardRoyalty(cards);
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
    PutThreeFirst(FiveOf(row.slots));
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
    const ThreeCards cards(row.slots.data(), kTopRowSize);
    row.SetPoker(ThreeCardHand(cards));
    row.royalty = ThreeCardRoyalty(cards);
    return true;
}

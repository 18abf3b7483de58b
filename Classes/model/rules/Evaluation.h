#pragma once

#include <array>

#include "model/rules/Row.h"

/// Orders a complete row and gives it its made hand and royalty. Most callers want CZnPickCrd::makePokerScore.
void EvaluateRow(CZnPickCrd& row);

/// A row's cards in the order that evaluation gives them: the cards that share their rank first, then the single
/// ones, each from high to low, with the three of a full house before its pair and the ace of A-5-4-3-2 last.
/// A row that the server sends stays in the order the player placed it; the comparisons read it through this copy.
struct GroupedCards {
    std::array<CZnPickH, kFullRowSize> cards{};
    size_t count = 0;

    const CZnPickH& operator[](size_t i) const { return cards[i]; }
};
/// An incomplete row, or one of another size, comes as it stands.
GroupedCards Grouped(const CZnPickCrd& row);

/// The royalty of a five-card hand: the bottom row's, or the middle row's for any other id.
int FullRowRoyalty(CCrdPoker poker, RowId id);
/// The royalty that a row's three cards earn as a top row, in whatever order they stand; 0 unless it holds three.
int TopRowRoyalty(const CZnPickCrd& row);

// Each evaluator takes a row in evaluation order. When it accepts the row it sets the made hand and the royalty.
// None excludes the stronger hands, so they are tried from the top down.
bool IsPokerRoyalflush(CZnPickCrd& row);
bool IsPokerStraightflush(CZnPickCrd& row);
bool IsPokerFourkind(CZnPickCrd& row);
bool IsPokerFullhouse(CZnPickCrd& row);
bool IsPokerFlush(CZnPickCrd& row);
bool IsPokerStraight(CZnPickCrd& row);
bool IsPokerThreekind(CZnPickCrd& row);
bool IsPokerTwopairs(CZnPickCrd& row);
bool IsPokerOnepairs(CZnPickCrd& row);
bool IsPokerHighcard(CZnPickCrd& row);

/// The evaluator of the top row; accepts any three slots.
bool IsPokerOther(CZnPickCrd& row);

#pragma once

// The rules that look at all three rows. The rows must have been evaluated.

#include <array>

#include "model/rules/Row.h"

constexpr size_t kRowCount = 3;
constexpr size_t kPlacedCardCount = kTopRowSize + 2 * kFullRowSize;

/// Top, middle, bottom.
using Rows = std::array<CZnPickCrd, kRowCount>;
using RowScores = std::array<int32_t, kRowCount>;

constexpr size_t RowIndex(RowId id) {
    return static_cast<size_t>(id) - 1;
}

/// Rows of 3, 5 and 5 empty slots.
Rows EmptyRows();

/// The rows must not fall in strength from top to bottom.
bool IsFoul(const Rows& rows);

/// The sum of the royalties, whether or not the hand is a foul.
int RoyaltyTotal(const Rows& rows);

enum class HandVerdict { Incomplete, Valid, Foul, EntersFantasy, StaysInFantasy };
HandVerdict JudgeHand(const Rows& rows, bool inFantasy);

/// One side of a showdown.
struct ShownHand {
    const Rows& rows;
    bool fouled;
    int royalty;
};

/// For winning all three rows.
constexpr int kScoopBonus = 3;

/// The points that `mine` wins from `theirs`: one a row, the scoop bonus and the difference of the royalties.
/// A foul loses every row and its royalties.
int PointsAgainst(const ShownHand& mine, const ShownHand& theirs);

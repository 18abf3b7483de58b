#pragma once

#include <span>

#include "model/rules/Row.h"

class CZunJoin;
class CZunLyrSeat;
struct CZnPickArg;

/// How many cards the player has to place in a deal.
struct PickLimit {
    int needed = 0;     ///< What the final placement must hold.
    int placement = 0;  ///< How many cards of the hand may be dragged into the rows; 0 for any number.

    bool operator==(const PickLimit&) const = default;

    static const PickLimit kFirstDeal, kStreet, kFantasy;
};
inline constexpr PickLimit PickLimit::kFirstDeal{5, 0};
inline constexpr PickLimit PickLimit::kStreet{2, 2};
inline constexpr PickLimit PickLimit::kFantasy{13, 13};

// Both write at most `maximum` placements, from the top row down, and return how many they wrote.

/// The cards that were placed on the seat in this deal.
int CopyPickedToMsg(CZnPickArg& pick, const CZunJoin& join, const CZunLyrSeat& seat, int maximum);
/// A Fantasy Land arrangement; each card goes to the slot that its `target` names.
int CopyPickAryToMsg(CZnPickArg& pick, const CZunJoin& join, std::span<const CZnPickCrd> rows, int maximum);

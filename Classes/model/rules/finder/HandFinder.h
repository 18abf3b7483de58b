#pragma once

// Finds the made hands that the unplaced cards of a Fantasy Land deal can form. Each generator appends its
// candidates to `out`. `topOnly` says that only the top row is still open: five-card hands are then cut to three.

#include "model/rules/finder/CardSearch.h"

using HandGenerator = void (*)(CardGroups& out, CardSet cards, bool topOnly);

void make_ROYAL_FLUSH(CardGroups& out, CardSet cards, bool topOnly);
/// Without the royal flush.
void make_STRAIGHT_FLUSH(CardGroups& out, CardSet cards, bool topOnly);
/// Each four alone, then each with a kicker from another four.
void make_FOUR_KIND(CardGroups& out, CardSet cards, bool topOnly);
void make_FULL_HOUSE(CardGroups& out, CardSet cards, bool topOnly);
void make_FLUSH(CardGroups& out, CardSet cards, bool topOnly);
void make_STRAIGHT(CardGroups& out, CardSet cards, bool topOnly);
void make_THREE_KIND(CardGroups& out, CardSet cards, bool topOnly);
/// Always four cards, in both orders. A three or a four of a kind is not broken up.
void make_TWO_PAIRS(CardGroups& out, CardSet cards, bool topOnly);
void make_ONE_PAIRS(CardGroups& out, CardSet cards, bool topOnly);
void make_HIGH_CARD(CardGroups& out, CardSet cards, bool topOnly);

/// The generators from the strongest hand to the weakest.
inline constexpr HandGenerator kHandGenerators[] = {
    make_ROYAL_FLUSH, make_STRAIGHT_FLUSH, make_FOUR_KIND, make_FULL_HOUSE, make_FLUSH,
    make_STRAIGHT,    make_THREE_KIND,     make_TWO_PAIRS, make_ONE_PAIRS,  make_HIGH_CARD,
};

// Each appends one candidate: the given group, filled up from `kickers` where the row has room.
void MERGE_FOUR_KIND(CardGroups& out, const CardSet& four, bool topOnly);
void MERGE_THREE_KIND(CardGroups& out, const CardSet& three, const CardSet& kickers, bool topOnly);
void MERGE_TWO_PAIRS(CardGroups& out, const CardSet& high, const CardSet& low, const CardSet& kickers, bool topOnly);
void MERGE_ONE_PAIRS(CardGroups& out, const CardSet& pair, const CardSet& kickers, bool topOnly);

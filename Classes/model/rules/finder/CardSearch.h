#pragma once

// The searches that the hand finder's generators share. Each appends what it finds to `out`.

#include <vector>

#include "model/rules/Card.h"

/// A card of a Fantasy Land deal. The finder reads only its suit and rank.
struct CZnAnti {
    int32_t handIndex = 0;
    bool raised = false;
    CCrdGrp suit = CCrdGrp::None;
    CCrdNum rank = 0;

    CZnCard GetCard() const { return {suit, rank}; }
};

using CardSet = std::vector<CZnAnti*>;
using CardGroups = std::vector<CardSet>;

/// High to low. Cards of one rank go by suit, so that the finder answers the same everywhere.
void SortByRank(CardSet& cards);

/// Whether `second` begins with the cards of `first`.
bool IsEaqualTo(const CardSet& first, const CardSet& second);
bool has_same_crd(const CardSet& cards, const CZnAnti& card);
/// A-5-4-3-2 does not count here.
bool is_straight(CardSet cards);
bool is_flush(const CardSet& cards);

/// Cuts each group to at most `count` cards.
void limit_num_as(CardGroups& groups, size_t count);
/// Keeps the groups of exactly `count` cards.
void only_num_as(CardGroups& groups, size_t count);
/// Keeps the groups of two or more cards.
void rvm_single_num(CardGroups& groups);
/// Keeps the first card of each rank.
void rmv_same_num(CardSet& cards);

// These four take what they find out of `cards`, which must be sorted by rank.
/// The first `count` cards of one rank; empty when there are none.
CardSet fnd_same_num(size_t count, CardSet& cards);
void fnd_all_same_num(size_t count, CardGroups& out, CardSet& cards);
/// The leading cards of one rank.
CardSet fnd_same_num3(CardSet& cards);
/// One group for each rank.
void fnd_all_same_num2(CardGroups& out, CardSet& cards);

/// One group for each suit, high to low.
void fnd_all_same_grp(CardGroups& out, CardSet cards);

/// The straights with the ace high, highest first.
void fnd_straight(CardGroups& out, CardSet cards);
/// The straights with the ace low, lowest first. Each is led by its top card.
void fnd_straight2(CardGroups& out, CardSet cards);
/// The ace-high straights inside each group.
void fnd_all_straight1(CardGroups& out, const CardGroups& groups);
/// The 5-4-3-2-A of each group.
void fnd_all_straight2(CardGroups& out, const CardGroups& groups);

/// Inside each suit: every card with each stretch of four neighbours below it.
void fnd_all_flush(CardGroups& out, const CardGroups& suits);

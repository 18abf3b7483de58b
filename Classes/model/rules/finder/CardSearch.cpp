/*
 * Searches sets of card pointers for groups of one rank, groups of one suit, straights and
 * flushes. The rank searches take cards out of the caller's set, while the suit and straight
 * searches work on their own copy. Most of the work rests on sorted input: equal ranks must be
 * neighbours for EndOfRank, and FindChains needs ranks that run in the direction of its step.
 */
#include "model/rules/finder/CardSearch.h"

#include <algorithm>
#include <functional>
#include <set>

#include "model/rules/Row.h"

namespace {

// Compares suit and rank, not addresses, so two objects for the same card match whatever their
// handIndex.
bool SameCard(const CZnAnti* a, const CZnAnti* b) {
    return a->GetCard() == b->GetCard();
}

int AceHigh(const CZnAnti* card) {
    return card->rank;
}

int AceLow(const CZnAnti* card) {
    return card->rank == kAce ? 1 : card->rank;
}

using RankOf = int (*)(const CZnAnti*);

void SortDown(CardSet& cards, RankOf rank) {
    // The negated rank puts high cards first while the suit still ascends.
    std::ranges::sort(cards, std::less{}, [&](const CZnAnti* card) { return std::pair(-rank(card), card->suit); });
}

/// From each card in turn, follows the cards whose ranks go on by `step`, and keeps the chains that reach five.
void FindChains(CardGroups& out, const CardSet& cards, RankOf rank, int step) {
    for (auto start = cards.begin(); start != cards.end(); ++start) {
        CardSet chain{*start};
        for (auto next = start + 1; next != cards.end() && chain.size() < kFullRowSize; ++next) {
            // A second card of the same rank fails this test and is passed over, so a chain takes
            // the first card of each rank. After a gap nothing fits any more: 9 8 6 5 4 3 stops at
            // 9 8 and is dropped below.
            if (rank(*next) == rank(chain.back()) + step) chain.push_back(*next);
        }
        if (chain.size() < kFullRowSize) continue;
        // Turns a chain that was followed upwards, A 2 3 4 5, into 5 4 3 2 A.
        SortDown(chain, rank);
        out.push_back(std::move(chain));
    }
}

CardSet TakeOut(CardSet& cards, CardSet::iterator first, CardSet::iterator last) {
    // The copy must come first, because erase invalidates both iterators.
    CardSet taken(first, last);
    cards.erase(first, last);
    return taken;
}

CardSet::iterator EndOfRank(CardSet& cards, CardSet::iterator first) {
    // `first` may be the end: the test then never runs and nothing is dereferenced.
    return std::find_if(first, cards.end(), [&](const CZnAnti* card) { return card->rank != (*first)->rank; });
}

}  // namespace

void SortByRank(CardSet& cards) {
    SortDown(cards, AceHigh);
}

bool IsEaqualTo(const CardSet& first, const CardSet& second) {
    // The size check keeps std::equal from reading past the end of `second`. An empty `first`
    // matches anything.
    return first.size() <= second.size() && std::equal(first.begin(), first.end(), second.begin(), SameCard);
}

bool has_same_crd(const CardSet& cards, const CZnAnti& card) {
    return std::ranges::any_of(cards, [&](const CZnAnti* held) { return SameCard(held, &card); });
}

bool is_straight(CardSet cards) {
    SortByRank(cards);
    // Two cards of one rank count as a gap too, so a set with a pair is no straight.
    const auto gap = [](const CZnAnti* high, const CZnAnti* low) { return high->rank != low->rank + 1; };
    return cards.size() >= kFullRowSize && std::ranges::adjacent_find(cards, gap) == cards.end();
}

bool is_flush(const CardSet& cards) {
    return cards.size() >= kFullRowSize &&
           std::ranges::all_of(cards, [&](const CZnAnti* card) { return card->suit == cards.front()->suit; });
}

void limit_num_as(CardGroups& groups, size_t count) {
    // The minimum matters: a larger size would make resize pad the group with null pointers.
    for (CardSet& group : groups) group.resize(std::min(group.size(), count));
}

void only_num_as(CardGroups& groups, size_t count) {
    std::erase_if(groups, [&](const CardSet& group) { return group.size() != count; });
}

void rvm_single_num(CardGroups& groups) {
    std::erase_if(groups, [](const CardSet& group) { return group.size() < 2; });
}

void rmv_same_num(CardSet& cards) {
    std::set<CCrdNum> seen;
    std::erase_if(cards, [&](const CZnAnti* card) { return !seen.insert(card->rank).second; });
}

CardSet fnd_same_num(size_t count, CardSet& cards) {
    const auto wanted = static_cast<std::ptrdiff_t>(count);
    for (auto run = cards.begin(); run != cards.end(); run = EndOfRank(cards, run)) {
        // Returns at once, since taking cards out invalidates `run`. Only `count` cards go: a
        // search for three in K K K K 9 9 9 takes K K K, and the next call passes the lone K and
        // takes 9 9 9.
        if (EndOfRank(cards, run) - run >= wanted) return TakeOut(cards, run, run + wanted);
    }
    return {};
}

void fnd_all_same_num(size_t count, CardGroups& out, CardSet& cards) {
    // Each hit shrinks `cards`, so with a positive `count` the loop comes to an end.
    for (CardSet group; !(group = fnd_same_num(count, cards)).empty();) out.push_back(group);
}

CardSet fnd_same_num3(CardSet& cards) {
    return TakeOut(cards, cards.begin(), EndOfRank(cards, cards.begin()));
}

void fnd_all_same_num2(CardGroups& out, CardSet& cards) {
    while (!cards.empty()) out.push_back(fnd_same_num3(cards));
}

void fnd_all_same_grp(CardGroups& out, CardSet cards) {
    std::ranges::sort(cards, std::less{}, [](const CZnAnti* card) { return std::pair(card->suit, -card->rank); });
    for (size_t i = 0; i < cards.size(); ++i) {
        // The first card opens a group even when `out` already holds some, so nothing is added to
        // an earlier caller's group.
        if (i == 0 || cards[i]->suit != cards[i - 1]->suit) out.emplace_back();
        out.back().push_back(cards[i]);
    }
}

void fnd_straight(CardGroups& out, CardSet cards) {
    SortByRank(cards);
    FindChains(out, cards, AceHigh, -1);
}

void fnd_straight2(CardGroups& out, CardSet cards) {
    SortDown(cards, AceLow);
    // Ascending order lets a chain start at the ace, which counts as 1 here.
    std::ranges::reverse(cards);
    FindChains(out, cards, AceLow, +1);
}

void fnd_all_straight1(CardGroups& out, const CardGroups& groups) {
    for (const CardSet& group : groups) fnd_straight(out, group);
}

void fnd_all_straight2(CardGroups& out, const CardGroups& groups) {
    for (CardSet group : groups) {
        // Leaves only the ace to the five. Without this, 6-5-4-3-2 would turn up here as well as
        // in the ace-high search.
        std::erase_if(group, [](const CZnAnti* card) { return AceLow(card) > 5; });
        fnd_straight2(out, std::move(group));
    }
}

void fnd_all_flush(CardGroups& out, const CardGroups& suits) {
    constexpr int kFollowers = kFullRowSize - 1;
    for (const CardSet& suit : suits) {
        for (auto lead = suit.begin(); lead != suit.end(); ++lead) {
            // Six cards of a suit give three flushes: the first card with cards 2 to 5 and with 3
            // to 6, and the second with 3 to 6. Other combinations are not tried.
            for (auto rest = lead + 1; suit.end() - rest >= kFollowers; ++rest) {
                CardSet& flush = out.emplace_back(CardSet{*lead});
                flush.insert(flush.end(), rest, rest + kFollowers);
            }
        }
    }
}

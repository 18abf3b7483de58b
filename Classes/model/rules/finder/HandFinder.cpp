/*
 * Builds candidate hands from the unplaced cards. A generator works on its own copy of the cards,
 * groups them by suit or rank with the card searches, and appends the groups that fit. Candidates
 * are alternatives and may share cards. The straight and flush generators filter on whole
 * five-card hands and cut them to the open row only afterwards.
 */
#include "model/rules/finder/HandFinder.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "model/rules/Row.h"

namespace {

size_t OpenRowSize(bool topOnly) {
    return topOnly ? kTopRowSize : kFullRowSize;
}

/// The first `limit` cards of `first` followed by `second`.
CardSet Joined(CardSet first, const CardSet& second, size_t limit) {
    first.insert(first.end(), second.begin(), second.end());
    first.resize(std::min(first.size(), limit));
    return first;
}

void AppendCut(CardGroups& out, CardGroups found, size_t limit) {
    // Cuts only the new groups, before they join `out`, so earlier candidates keep their size.
    limit_num_as(found, limit);
    std::ranges::move(found, std::back_inserter(out));
}

/// Each group followed by each of the others.
void AppendOrderedPairs(CardGroups& out, const CardGroups& groups, size_t limit) {
    for (const CardSet& first : groups) {
        for (const CardSet& second : groups) {
            // Compares addresses, so a group is left out only against itself. Three groups give
            // six ordered pairs, a single group none.
            if (&first != &second) out.push_back(Joined(first, second, limit));
        }
    }
}

CardGroups Suits(CardSet cards) {
    CardGroups suits;
    fnd_all_same_grp(suits, std::move(cards));
    return suits;
}

CardGroups Ranks(CardSet cards) {
    SortByRank(cards);
    CardGroups ranks;
    fnd_all_same_num2(ranks, cards);
    return ranks;
}

CardGroups StraightsWithin(const CardGroups& groups) {
    CardGroups straights;
    fnd_all_straight1(straights, groups);
    fnd_all_straight2(straights, groups);
    return straights;
}

bool IsLedByAce(const CardSet& cards) {
    // Straights are led by their top card, so 5-4-3-2-A counts as led by the five and goes to the
    // straight flushes, not the royal ones.
    return cards.front()->rank == kAce;
}

CardSet Without(CardSet cards, const CardSet& taken) {
    std::erase_if(cards, [&](const CZnAnti* card) { return has_same_crd(taken, *card); });
    return cards;
}

}  // namespace

void make_ROYAL_FLUSH(CardGroups& out, CardSet cards, bool topOnly) {
    // Splitting by suit first means that any straight found is also a flush.
    CardGroups found = StraightsWithin(Suits(std::move(cards)));
    std::erase_if(found, std::not_fn(IsLedByAce));
    AppendCut(out, std::move(found), OpenRowSize(topOnly));
}

void make_STRAIGHT_FLUSH(CardGroups& out, CardSet cards, bool topOnly) {
    CardGroups found = StraightsWithin(Suits(std::move(cards)));
    std::erase_if(found, IsLedByAce);
    AppendCut(out, std::move(found), OpenRowSize(topOnly));
}

void make_FOUR_KIND(CardGroups& out, CardSet cards, bool topOnly) {
    if (cards.size() < kFullRowSize) return;
    SortByRank(cards);
    CardGroups fours;
    fnd_all_same_num(4, fours, cards);
    for (const CardSet& four : fours) MERGE_FOUR_KIND(out, four, topOnly);
    AppendOrderedPairs(out, fours, kFullRowSize);
}

void make_FULL_HOUSE(CardGroups& out, CardSet cards, bool topOnly) {
    SortByRank(cards);
    CardGroups threes;
    CardGroups pairs;
    // Threes must be taken before pairs, or the pair search would break them up. K K K 9 9 9 4 4
    // gives K K K 4 4 and 9 9 9 4 4, then K K K 9 9 and 9 9 9 K K.
    fnd_all_same_num(3, threes, cards);
    fnd_all_same_num(2, pairs, cards);
    for (const CardSet& three : threes) {
        for (const CardSet& pair : pairs) out.push_back(Joined(three, pair, OpenRowSize(topOnly)));
    }
    AppendOrderedPairs(out, threes, OpenRowSize(topOnly));
}

void make_FLUSH(CardGroups& out, CardSet cards, bool topOnly) {
    CardGroups found;
    fnd_all_flush(found, Suits(std::move(cards)));
    // Has to run before the cut: is_straight is false for fewer than five cards.
    std::erase_if(found, is_straight);
    AppendCut(out, std::move(found), OpenRowSize(topOnly));
}

void make_STRAIGHT(CardGroups& out, CardSet cards, bool topOnly) {
    SortByRank(cards);
    // With K K Q J 10 9 both kings would otherwise start a straight of the same ranks.
    rmv_same_num(cards);
    CardGroups found = StraightsWithin({cards});
    std::erase_if(found, is_flush);
    AppendCut(out, std::move(found), OpenRowSize(topOnly));
}

void make_THREE_KIND(CardGroups& out, CardSet cards, bool) {
    SortByRank(cards);
    // Four cards of one rank give one three; the fourth card is left over.
    fnd_all_same_num(3, out, cards);
}

void make_TWO_PAIRS(CardGroups& out, CardSet cards, bool) {
    CardGroups pairs = Ranks(std::move(cards));
    only_num_as(pairs, 2);
    AppendOrderedPairs(out, pairs, 4);
}

void make_ONE_PAIRS(CardGroups& out, CardSet cards, bool) {
    CardGroups ranks = Ranks(std::move(cards));
    rvm_single_num(ranks);
    // A three or four of a kind also yields a pair, its first two cards.
    AppendCut(out, std::move(ranks), 2);
}

void make_HIGH_CARD(CardGroups& out, CardSet cards, bool topOnly) {
    SortByRank(cards);
    rmv_same_num(cards);
    // Counts the cards after duplicates are gone: with fewer than five different ranks the
    // candidates have three cards.
    const size_t size = OpenRowSize(topOnly || cards.size() < kFullRowSize);
    const auto followers = static_cast<std::ptrdiff_t>(size) - 1;
    for (auto lead = cards.begin(); lead != cards.end(); ++lead) {
        // Stretches of followers do not overlap. With nine ranks the first card goes with cards 2
        // to 5, then with 6 to 9.
        for (auto rest = lead + 1; cards.end() - rest >= followers; rest += followers) {
            CardSet candidate = Joined({*lead}, {rest, rest + followers}, size);
            // Three-card candidates pass both tests, which need five cards to hold.
            if (!is_flush(candidate) && !is_straight(candidate)) out.push_back(std::move(candidate));
        }
    }
}

void MERGE_FOUR_KIND(CardGroups& out, const CardSet& four, bool topOnly) {
    out.push_back(Joined(four, {}, OpenRowSize(topOnly)));
}

void MERGE_THREE_KIND(CardGroups& out, const CardSet& three, const CardSet& kickers, bool topOnly) {
    // The kickers may include the three itself. From 8 8 8 K 4 only K 4 remains, which makes 8 8 8
    // K 4; if nothing remains, no candidate is added.
    const CardSet free = Without(kickers, three);
    if (!free.empty()) out.push_back(Joined(three, free, OpenRowSize(topOnly || kickers.size() < kFullRowSize)));
}

void MERGE_TWO_PAIRS(CardGroups& out, const CardSet& high, const CardSet& low, const CardSet& kickers, bool topOnly) {
    const CardSet pairs = Joined(high, low, 4);
    // With only the top row open this is the high pair and one card of the low pair. Without a
    // free kicker a full row gets just the four cards.
    out.push_back(Joined(pairs, Without(kickers, pairs), OpenRowSize(topOnly)));
}

void MERGE_ONE_PAIRS(CardGroups& out, const CardSet& pair, const CardSet& kickers, bool topOnly) {
    const size_t size = OpenRowSize(topOnly || 2 * pair.size() + kickers.size() < kFullRowSize);
    // A pair that cannot fill the row is dropped: K K with two kickers has four of five cards. The
    // kickers are not filtered here, so they must not contain the pair's own cards.
    if (pair.size() + kickers.size() >= size) out.push_back(Joined(pair, kickers, size));
}

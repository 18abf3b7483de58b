// Evaluating a row should allocate nothing and take at most twice the plain evaluator's time.
// The ten generators together should take under 1 ms on any Fantasy Land deal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "bench/Allocations.h"
#include "model/rules/finder/HandFinder.h"
#include "tests/support/Cards.h"

namespace {

// The fixed seed gives the same hands in each run, so results can be compared. The size must not
// exceed the deck's.
std::vector<std::vector<CZnCard>> RandomHands(size_t count, size_t size) {
    std::mt19937 random(1);
    std::vector<CZnCard> deck = FullDeck();
    std::vector<std::vector<CZnCard>> hands;
    while (hands.size() < count) {
        std::ranges::shuffle(deck, random);
        hands.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

/// The yardstick: sorts the cards and counts their ranks.
CCrdPoker SortAndCount(std::span<const CZnCard> hand) {
    using enum CCrdPoker;
    std::array<CZnCard, kFullRowSize> cards;
    std::ranges::copy(hand, cards.begin());
    // Highest rank first; the straight test below relies on this order.
    std::ranges::sort(cards, std::greater{}, &CZnCard::rank);
    std::array<int, kAce + 1> counts{};
    int equalPairs = 0;
    bool flush = true;
    for (const CZnCard& card : cards) {
        // Each card adds the number of earlier cards of its rank, which counts the equal pairs:
        // one pair gives 1, two pairs 2, three of a kind 0 + 1 + 2 = 3, a full house 3 + 1 = 4,
        // four of a kind 6. Five cards cannot give 5, hence the None in the table.
        equalPairs += counts[card.rank]++;
        flush &= card.suit == cards[0].suit;
    }
    if (equalPairs > 0) return std::array{OnePair, TwoPairs, ThreeKind, FullHouse, None, FourKind}[equalPairs - 1];
    // All ranks differ here, so a span of 4 means five in a row. The ace also counts low: in A 5 4
    // 3 2 the span is larger, but a 5 right after the ace leaves only 4, 3 and 2 for the rest.
    const bool straight = cards[0].rank - cards[4].rank == 4 || (cards[0].rank == kAce && cards[1].rank == 5);
    // A lowest card of 10 in a straight means 10 to ace. The low straight ends in 2, so it stays a
    // StraightFlush.
    if (straight && flush) return cards[4].rank == 10 ? RoyalFlush : StraightFlush;
    return flush ? Flush : straight ? Straight : HighCard;
}

template <class Evaluate>
void EvaluateHands(benchmark::State& state, const Evaluate& evaluate) {
    // Too many for the branch predictor to learn.
    constexpr size_t kHands = 1 << 15;
    const auto hands = RandomHands(kHands, kFullRowSize);
    size_t next = 0;
    // Read after the hands are dealt, so that their vectors are not counted. The difference is a
    // total over the whole loop, not a figure per evaluation.
    const size_t allocationsBefore = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(evaluate(hands[next++ % kHands]));
    const size_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
}

void RowByPlainSortAndCount(benchmark::State& state) {
    EvaluateHands(state, SortAndCount);
}
BENCHMARK(RowByPlainSortAndCount);

void RowByTheGame(benchmark::State& state) {
    // One row serves every hand, so building it is neither timed nor counted; the evaluation
    // overwrites its cards and clears the last result.
    CZnPickCrd row = CZnPickCrd::LaidOut(RowId::Middle);
    EvaluateHands(state, [&](std::span<const CZnCard> hand) {
        row.poker = CCrdPoker::None;
        for (size_t i = 0; i < kFullRowSize; ++i) row.slots[i].SetCard(hand[i]);
        row.makePokerScore();
        return row.poker;
    });
}
BENCHMARK(RowByTheGame);

size_t CountCandidates(std::span<const CZnCard> hand) {
    std::vector<CZnAnti> entries;
    for (const CZnCard& card : hand) entries.push_back({.suit = card.suit, .rank = card.rank});
    CardSet cards;
    // The set holds pointers into entries, so it is filled only once entries is complete: a later
    // push_back could move the elements.
    for (CZnAnti& entry : entries) cards.push_back(&entry);
    CardGroups found;
    for (const HandGenerator generator : kHandGenerators) generator(found, cards, false);
    return found.size();
}

/// The work grows with the candidates. A whole suit gives the most; random deals are tried against it.
void AllGeneratorsOnTheWorstDeal(benchmark::State& state) {
    auto hands = RandomHands(2000, 16);
    hands.push_back(Cards("2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As Ah Kh Qh"));
    hands.push_back(Cards("2s 2h 3s 3h 4s 4h 5s 5h 6s 6h 7s 7h 8s 8h As Ah"));
    // Ranks each deal by its number of candidates, not by its time. The reference points into
    // hands, which must not grow from here on.
    const auto& worst = *std::ranges::max_element(hands, {}, CountCandidates);
    // The time includes building the entries and the card set, besides the generators.
    for (auto _ : state) benchmark::DoNotOptimize(CountCandidates(worst));
    state.counters["candidates"] = static_cast<double>(CountCandidates(worst));
}
BENCHMARK(AllGeneratorsOnTheWorstDeal)->Unit(benchmark::kMicrosecond);

}  // namespace

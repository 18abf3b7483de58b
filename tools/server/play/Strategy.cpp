#include "tools/server/play/Strategy.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>

namespace server {
namespace {

/// A choice among the held cards: bit i stands for card i.
using CardSet = uint32_t;
/// The held cards that go to the top, middle and bottom rows.
using Split = std::array<CardSet, kRowCount>;

constexpr size_t kFutureCount = 32;
constexpr float kFoulCost = 5;
constexpr float kFantasyWorth = 6;

/// A full row, boiled down for comparing it many times.
struct Rating {
    int strength = 0;  ///< Larger beats smaller, between rows of any size.
    float worth = 0;   ///< Roughly in points.
};

Rating Rate(RowId id, const Cards& cards) {
    CZnPickCrd row = CZnPickCrd::LaidOut(id, cards);
    row.makePokerScore();
    const int made = static_cast<int>(CCrdPoker::HighCard) - static_cast<int>(row.poker);
    int strength = made;
    for (size_t i = 0; i < kFullRowSize; ++i) strength = strength * 16 + (i < row.slots.size() ? row.slots[i].rank : 0);
    const float showdown = 0.5f * static_cast<float>(made) + 0.03f * static_cast<float>(row.slots.front().rank);
    const float fantasy = id == RowId::Top && row.IsUpQQ() ? kFantasyWorth : 0;
    return {strength, static_cast<float>(row.royalty) + showdown + fantasy};
}

float Worth(const Rating& top, const Rating& middle, const Rating& bottom) {
    const bool foul = top.strength > middle.strength || middle.strength > bottom.strength;
    return foul ? -kFoulCost : top.worth + middle.worth + bottom.worth;
}

Cards Select(const Cards& held, CardSet set) {
    Cards cards;
    for (size_t i = 0; i < held.size(); ++i) {
        if (set >> i & 1) cards.push_back(held[i]);
    }
    return cards;
}

/// Every subset of `cards` that has at most `most` and at least `fewest` members.
std::vector<CardSet> Subsets(CardSet cards, size_t fewest, size_t most) {
    std::vector<CardSet> subsets;
    for (CardSet set = cards;; set = (set - 1) & cards) {
        const auto size = static_cast<size_t>(std::popcount(set));
        if (size >= fewest && size <= most) subsets.push_back(set);
        if (set == 0) return subsets;
    }
}

CardSet AllHeld(const Hand& hand) {
    return (CardSet{1} << hand.Held().size()) - 1;
}

size_t Filled(const Hand& hand, RowId id) {
    return static_cast<size_t>(hand.PlacedRows()[RowIndex(id)].GetRealCount());
}

/// Orders in which the unseen cards might come.
std::vector<Cards> ImagineFutures(const Hand& hand, Random& random) {
    Cards unseen = FullDeck();
    for (const Cards& seen : {hand.PlacedCards(), hand.Held(), hand.Discards()}) {
        for (const CZnCard& card : seen) std::erase(unseen, card);
    }
    std::vector<Cards> futures(kFutureCount, unseen);
    for (Cards& future : futures) random.Shuffle(future);
    return futures;
}

/// For each set of held cards that fits into the row, how the row ends in each future.
std::map<CardSet, std::vector<Rating>> Outlook(const Hand& hand, RowId id, const std::vector<Cards>& futures) {
    std::map<CardSet, std::vector<Rating>> outlook;
    for (CardSet set : Subsets(AllHeld(hand), 0, std::min(RowSize(id) - Filled(hand, id), hand.CardsToPlace()))) {
        Cards start = Select(hand.Held(), set);
        for (size_t i = 0; i < Filled(hand, id); ++i)
            start.push_back(hand.PlacedRows()[RowIndex(id)].slots[i].GetCard());
        for (const Cards& future : futures) {
            const auto finish = [&](size_t attempt) {
                Cards cards = start;
                size_t next = (attempt * kRowCount + RowIndex(id)) * kFullRowSize;
                while (cards.size() < RowSize(id)) cards.push_back(future[next++]);
                return Rate(id, cards);
            };
            // A player chooses where later cards go, so the lower rows end better than by chance and the top safer.
            Rating weaker = finish(0);
            Rating stronger = finish(1);
            if (weaker.strength > stronger.strength) std::swap(weaker, stronger);
            outlook[set].push_back(id == RowId::Top ? weaker : stronger);
        }
    }
    return outlook;
}

Split BestStreet(const Hand& hand, Random& random) {
    const std::vector<Cards> futures = ImagineFutures(hand, random);
    const auto tops = Outlook(hand, RowId::Top, futures);
    const auto middles = Outlook(hand, RowId::Middle, futures);
    const auto bottoms = Outlook(hand, RowId::Bottom, futures);

    Split best{};
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const auto& [top, topEnds] : tops) {
        for (const auto& [middle, middleEnds] : middles) {
            if (top & middle) continue;
            for (const auto& [bottom, bottomEnds] : bottoms) {
                const auto placed = static_cast<size_t>(std::popcount(top | middle | bottom));
                if (((top | middle) & bottom) || placed != hand.CardsToPlace()) continue;
                float worth = 0;
                for (size_t i = 0; i < kFutureCount; ++i) worth += Worth(topEnds[i], middleEnds[i], bottomEnds[i]);
                if (worth > bestWorth) std::tie(bestWorth, best) = std::pair(worth, Split{top, middle, bottom});
            }
        }
    }
    return best;
}

/// The strongest few rows that can be made of `cards`.
std::vector<std::pair<CardSet, Rating>> StrongestRows(const Hand& hand, RowId id, CardSet cards, size_t count) {
    std::vector<std::pair<CardSet, Rating>> rows;
    for (CardSet set : Subsets(cards, RowSize(id), RowSize(id)))
        rows.emplace_back(set, Rate(id, Select(hand.Held(), set)));
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row.second.strength; });
    rows.resize(std::min(rows.size(), count));
    return rows;
}

/// Taking the strongest bottom row, then the strongest middle row, never fouls; a few runners-up may score more.
Split BestFantasy(const Hand& hand) {
    constexpr size_t kTries = 12;
    const CardSet all = AllHeld(hand);
    Split best{};
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const auto& [bottom, bottomRating] : StrongestRows(hand, RowId::Bottom, all, kTries)) {
        for (const auto& [middle, middleRating] : StrongestRows(hand, RowId::Middle, all & ~bottom, kTries)) {
            for (const auto& [top, topRating] : StrongestRows(hand, RowId::Top, all & ~bottom & ~middle, kTries)) {
                const float worth = Worth(topRating, middleRating, bottomRating);
                if (worth > bestWorth) std::tie(bestWorth, best) = std::pair(worth, Split{top, middle, bottom});
            }
        }
    }
    return best;
}

}  // namespace

Placement ChoosePlacement(const Hand& hand, Random& random) {
    const Split split = hand.IsFantasy() ? BestFantasy(hand) : BestStreet(hand, random);
    Placement placement;
    for (RowId id : {RowId::Top, RowId::Middle, RowId::Bottom}) {
        size_t slot = Filled(hand, id);
        for (size_t card = 0; card < hand.Held().size(); ++card) {
            if (split[RowIndex(id)] >> card & 1) placement.push_back({card, id, slot++});
        }
    }
    return placement;
}

Placement PlaceInOrder(const Hand& hand) {
    Placement placement;
    for (RowId id : {RowId::Bottom, RowId::Middle, RowId::Top}) {
        for (size_t slot = Filled(hand, id); slot < RowSize(id) && placement.size() < hand.CardsToPlace(); ++slot) {
            placement.push_back({placement.size(), id, slot});
        }
    }
    return placement;
}

}  // namespace server

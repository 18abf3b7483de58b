/*
 * Checks the generators that search a hand for candidate rows, first against a fixed table of
 * expected results and their order, then against random deals. Hand turns plain cards into the
 * entries and pointers that a generator reads, and Ranks turns the candidates found into text. The
 * random test scores each full candidate by the row rules, which makes those rules the judge of
 * the generators.
 */
#include "model/rules/finder/HandFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tests/support/Cards.h"

namespace {

class Hand {
public:
    explicit Hand(std::span<const CZnCard> cards) {
        for (const CZnCard& card : cards) entries_.push_back({.suit = card.suit, .rank = card.rank});
        // The addresses are taken in a second loop because a growing vector moves its entries,
        // which would leave earlier pointers dangling.
        for (CZnAnti& entry : entries_) set_.push_back(&entry);
    }

    CardGroups Find(HandGenerator generator, bool topOnly) const {
        CardGroups found;
        generator(found, set_, topOnly);
        return found;
    }
    bool Holds(const CZnAnti* card) const { return std::ranges::count(set_, card) == 1; }

private:
    std::vector<CZnAnti> entries_;
    // Points into entries_ of the same object, so a copied Hand would still refer to the entries
    // of its source.
    CardSet set_;
};

std::string Ranks(const CardGroups& groups) {
    std::string text;
    for (const CardSet& group : groups) {
        if (!text.empty()) text += ' ';
        // Ranks run from 2 to 14, so rank 2 picks the first character and the ace, 14, the last.
        for (const CZnAnti* card : group) text += "23456789TJQKA"[card->rank - 2];
    }
    return text;
}

TEST(HandFinder, OffersTheCandidatesInOrder) {
    // The last column is the result with topOnly set. It cuts candidates to their first three
    // cards without merging equal ones, so 666KK 444KK 66644 44466 becomes 666 444 666 444. Four
    // of a kind with a side card keeps all five, as in 99992.
    const struct {
        HandGenerator generator;
        const char* cards;
        const char* found;
        const char* foundForTop;
    } cases[] = {
        {make_ROYAL_FLUSH, "9h Th Jh Qh Kh Ah", "AKQJT", "AKQ"},
        {make_STRAIGHT_FLUSH, "9h Th Jh Qh Kh Ah", "KQJT9", "KQJ"},
        {make_STRAIGHT_FLUSH, "As 2s 3s 4s 5s 6s", "65432 5432A", "654 543"},
        {make_FOUR_KIND, "9s 9h 9c 9d", "", ""},
        {make_FOUR_KIND, "2s 2h 2c 2d 9s 9h 9c 9d", "9999 2222 99992 22229", "999 222 99992 22229"},
        {make_FULL_HOUSE, "4s 4h 4c 6s 6h 6c Ks Kh", "666KK 444KK 66644 44466", "666 444 666 444"},
        {make_FLUSH, "As 2s 3s 4s 5s", "A5432", "A54"},
        {make_FLUSH, "Kc 8c 7c 6c 5c 4c 2d", "K8765 K7654", "K87 K76"},
        {make_STRAIGHT, "As 2h 3s 3h 4s 5s 6s 7s", "65432 5432A", "654 543"},
        {make_THREE_KIND, "7s 7h 7c 7d Js Jh Jc", "JJJ 777", "JJJ 777"},
        {make_TWO_PAIRS, "Qs Qh 7s 7h 3s 3h 3c", "QQ77 77QQ", "QQ77 77QQ"},
        {make_ONE_PAIRS, "Qs Qh 7s 3s 3h 3c", "QQ 33", "QQ 33"},
        {make_HIGH_CARD, "Ks 9h 8s 7s 6s 5s", "K9876", "K98 K76 987 965 876 765"},
        {make_HIGH_CARD, "Ks Kh 9s", "", ""},
    };
    for (const auto& c : cases) {
        const Hand hand(Cards(c.cards));
        EXPECT_EQ(Ranks(hand.Find(c.generator, false)), c.found) << c.cards;
        EXPECT_EQ(Ranks(hand.Find(c.generator, true)), c.foundForTop) << c.cards;
    }
}

TEST(HandFinder, EveryCandidateUsesCardsOfTheHandOnceAndIsTheHandAskedFor) {
    std::mt19937 random(11);
    std::vector<CZnCard> deck = FullDeck();
    std::set<size_t> generatorsThatFound;
    for (int deal = 0; deal < 2000; ++deal) {
        std::ranges::shuffle(deck, random);
        // Odd deals have 16 cards and even ones 0 to 15, so empty and tiny hands are searched as
        // well.
        const Hand hand(std::span(deck).first(deal % 2 ? 16 : random() % 16));
        for (size_t i = 0; i < std::size(kHandGenerators); ++i) {
            for (const CardSet& candidate : hand.Find(kHandGenerators[i], deal % 5 == 0)) {
                generatorsThatFound.insert(i);
                // The set holds pointers, so it shrinks if a candidate uses one entry twice; equal
                // ranks in different suits do not matter.
                ASSERT_EQ(std::set(candidate.begin(), candidate.end()).size(), candidate.size());
                std::vector<CZnCard> cards;
                for (const CZnAnti* card : candidate) {
                    ASSERT_TRUE(hand.Holds(card));
                    cards.push_back(card->GetCard());
                }
                // A-5-4-3-2 is also offered as a flush and as high cards.
                const CZnPickCrd row = ScoredRow(RowId::Bottom, cards);
                // Three-card candidates make no full bottom row and are left out of the
                // comparison. A scored straight with a 5 in front is the one where the ace counts
                // low.
                if (row.isCardValid() && !(row.IsStraight() && row.slots[0].rank == 5)) {
                    // The generators stand in the order of the made hands, whose value 0 means
                    // none, hence the 1 added.
                    ASSERT_EQ(row.poker, static_cast<CCrdPoker>(i + 1)) << Ranks({candidate});
                }
            }
        }
    }
    // Without this, a generator that finds nothing at all would pass every check above.
    EXPECT_EQ(generatorsThatFound.size(), std::size(kHandGenerators));
}

}  // namespace

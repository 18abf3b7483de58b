/*
 * Builds, reads, copies and deals lists of cards. DealPiles takes the 52 cards of FullDeck,
 * removes those already stacked for a pile and fills the piles up from the shuffled rest.
 * ParseCards turns text into cards, and CopyCards carries them into a field of fixed size.
 */
#include "tools/server/play/Deck.h"

#include <algorithm>
#include <stdexcept>

#include "GavoUtil/text/Strings.h"

namespace server {

Cards FullDeck() {
    Cards deck;
    for (CCrdGrp suit : {CCrdGrp::Spade, CCrdGrp::Heart, CCrdGrp::Club, CCrdGrp::Diamond}) {
        for (CCrdNum rank = 2; rank <= kAce; ++rank) deck.push_back({suit, rank});
    }
    return deck;
}

Cards ParseCards(std::string_view text) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    constexpr std::string_view kSuits = "shcd";
    Cards cards;
    for (const std::string& word : ZunSplitStr(text, " ")) {
        // An empty word must be skipped before front() and back(), which need at least one
        // character.
        if (word.empty()) continue;
        const size_t rank = kRanks.find(word.front());
        const size_t suit = kSuits.find(word.back());
        if (word.size() != 2 || rank == kRanks.npos || suit == kSuits.npos) {
            throw std::invalid_argument("not a card: " + word);
        }
        // "As" finds A at 12 and s at 0, which gives rank 14 and suit value 1.
        cards.push_back({static_cast<CCrdGrp>(suit + 1), static_cast<CCrdNum>(rank + 2)});
    }
    return cards;
}

// Entries of the field beyond the last card keep what they held.
void CopyCards(const Cards& cards, std::span<CZnCrdDT> field) {
    for (size_t i = 0; i < std::min(cards.size(), field.size()); ++i) field[i] = CZnCrdDT::From(cards[i]);
}

std::vector<Cards> DealPiles(size_t players, std::vector<Cards> stacked, Random& random) {
    std::vector<Cards> piles = std::move(stacked);
    piles.resize(players);
    Cards deck = FullDeck();
    for (const Cards& pile : piles) {
        for (const CZnCard& card : pile) {
            // Nothing is left to erase for a card that this pile or an earlier one has already
            // taken.
            if (std::erase(deck, card) == 0) throw std::invalid_argument("a card is stacked twice");
        }
        if (pile.size() > kCardsPerPlayer) throw std::invalid_argument("too many cards are stacked for one player");
    }
    random.Shuffle(deck);
    for (Cards& pile : piles) {
        // Three piles of 17 take 51 of the 52 cards, so a fourth player would run the deck dry.
        for (; pile.size() < kCardsPerPlayer; deck.pop_back()) pile.push_back(deck.back());
    }
    return piles;
}

}  // namespace server

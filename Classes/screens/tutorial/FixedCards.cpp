/*
 * Turns card names or a table's records into cards, and cards into a line of pictures or a hand
 * for a row node.
 */
#include "screens/tutorial/FixedCards.h"

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "model/rules/Scoring.h"

std::vector<CZnCard> FixedCards(std::string_view names) {
    // A character's index is its enum value, and the dots fill the unused ones: "As" gives rank 14
    // and suit 1.
    constexpr std::string_view kRanks = "..23456789TJQKA";
    constexpr std::string_view kSuits = ".shcd";
    std::vector<CZnCard> cards;
    // Each name takes two characters and a separator, so "As Td 9c" is read at 0, 3 and 6.
    for (size_t at = 0; at + 1 < names.size(); at += 3) {
        cards.push_back(
            {static_cast<CCrdGrp>(kSuits.find(names[at + 1])), static_cast<CCrdNum>(kRanks.find(names[at]))});
    }
    return cards;
}

std::vector<CZnCard> FixedCards(const std::map<int, HelpDealCard>& table) {
    std::vector<CZnCard> cards;
    for (const auto& [id, row] : table) {
        if (!row.card.IsValid() || cards.size() == kPlacedCardCount) break;
        cards.push_back(row.card);
    }
    return cards;
}

void AddCardLine(Node* parent, std::span<const CZnCard> cards, Point corner, Size cardSize, float pitch) {
    for (const CZnCard& card : cards) {
        AddTo(parent, Picture(card.GetImg2())).At(corner, anchor::kLowerLeft).Stretch(cardSize).Z(20);
        corner.x += pitch;
    }
}

std::vector<CZnPickH> AsHand(std::span<const CZnCard> cards) {
    std::vector<CZnPickH> hand;
    for (const CZnCard& card : cards) hand.emplace_back().SetCard(card);
    return hand;
}

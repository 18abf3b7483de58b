/*
 * Turns short text into cards, and cards into scored rows, so that a test can state a hand in one
 * readable line.
 */
#pragma once

#include <string_view>
#include <vector>

#include "model/rules/Scoring.h"

/// Cards written as "As Td 2c": rank 2-9, T, J, Q, K or A, then the suit s, h, c or d.
inline std::vector<CZnCard> Cards(std::string_view text) {
    std::vector<CZnCard> cards;
    // Each card takes two characters and a space, hence the step of 3; an empty text gives no
    // cards.
    for (size_t i = 0; i + 1 < text.size(); i += 3) {
        // The position in the string gives the value: s is suit 1, T is 8 + 2 = 10 and A is 12 + 2
        // = 14. Letters outside the two strings are not checked for.
        cards.push_back({static_cast<CCrdGrp>(std::string_view("shcd").find(text[i + 1]) + 1),
                         static_cast<CCrdNum>(std::string_view("23456789TJQKA").find(text[i]) + 2)});
    }
    return cards;
}

inline std::vector<CZnCard> FullDeck() {
    std::vector<CZnCard> deck;
    for (CCrdGrp suit : {CCrdGrp::Spade, CCrdGrp::Heart, CCrdGrp::Club, CCrdGrp::Diamond}) {
        for (CCrdNum rank = 2; rank <= kAce; ++rank) deck.push_back({suit, rank});
    }
    return deck;
}

inline CZnPickCrd ScoredRow(RowId id, std::span<const CZnCard> cards) {
    CZnPickCrd row = CZnPickCrd::LaidOut(id, cards);
    // LaidOut places the cards; the score is a separate step.
    row.makePokerScore();
    return row;
}

inline Rows ScoredRows(std::string_view top, std::string_view middle, std::string_view bottom) {
    return {ScoredRow(RowId::Top, Cards(top)), ScoredRow(RowId::Middle, Cards(middle)),
            ScoredRow(RowId::Bottom, Cards(bottom))};
}

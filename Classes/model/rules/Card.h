#pragma once

#include <cstdint>
#include <string>

/// The suit.
enum class CCrdGrp : int32_t { None, Spade, Heart, Club, Diamond };

/// The rank: 2 to 14, or 0 for no card. A plain number, because the rules count with it.
using CCrdNum = int32_t;
constexpr CCrdNum kJack = 11;
constexpr CCrdNum kQueen = 12;
constexpr CCrdNum kKing = 13;
constexpr CCrdNum kAce = 14;

struct CZnCard {
    CCrdGrp suit = CCrdGrp::None;
    CCrdNum rank = 0;
    bool mark = false;

    bool IsValid() const { return suit != CCrdGrp::None && rank != 0; }
    bool operator==(const CZnCard& other) const { return suit == other.suit && rank == other.rank; }

    // These two are in model/player/CardPictures.cpp, outside the core. Both are empty for an unknown suit.
    /// The face in the player's chosen style.
    std::string GetImg() const;
    /// The face in the plain style.
    std::string GetImg2() const;
};

/// A card on the wire.
struct CZnCrdDT {
    uint8_t suit = 0;
    uint8_t rank = 0;

    static CZnCrdDT From(const CZnCard& card) {
        return {static_cast<uint8_t>(card.suit), static_cast<uint8_t>(card.rank)};
    }
    bool IsValid() const { return suit != 0 && rank != 0; }
    CZnCard GetCard() const { return {CCrdGrp{suit}, rank}; }
};
static_assert(sizeof(CZnCrdDT) == 2);

/// A placed card on the wire.
struct CZnPickDT {
    static constexpr uint8_t kNoCard = 255;

    uint8_t suit = 0;
    uint8_t rank = 0;
    uint8_t isNew = 0;
    uint8_t isShown = 0;
};
static_assert(sizeof(CZnPickDT) == 4);

/// One slot of a row or of a dealt hand.
struct CZnPickH {
    static constexpr int32_t kNoIndex = -1;

    CCrdGrp suit = CCrdGrp::None;
    CCrdNum rank = 0;
    bool isNew = false;         ///< Placed during the current deal.
    bool isShown = false;       ///< Already revealed to the table.
    int32_t source = kNoIndex;  ///< The hand index that the card came from.
    int32_t target = kNoIndex;  ///< The slot index that it goes to.

    bool IsValid() const { return GetCard().IsValid(); }
    bool operator==(const CZnPickH& other) const { return GetCard() == other.GetCard(); }

    CZnCard GetCard() const { return {suit, rank}; }
    void SetCard(const CZnCard& card) {
        suit = card.suit;
        rank = card.rank;
    }
    void CopyNetPickToMe(const CZnPickDT& placed) {
        suit = placed.suit == CZnPickDT::kNoCard ? CCrdGrp::None : CCrdGrp{placed.suit};
        rank = placed.rank == CZnPickDT::kNoCard ? 0 : placed.rank;
        isNew = placed.isNew != 0;
        isShown = placed.isShown != 0;
    }
};

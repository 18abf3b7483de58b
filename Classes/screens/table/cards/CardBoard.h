#pragma once

#include <array>
#include <vector>

#include "screens/table/cards/CardRow.h"

inline constexpr int kFirstDealCards = 5;
inline constexpr int kStreetCards = 3;

/// Drag and drop between a seat's three rows and its hand. The seat owns the rows and passes its touches on.
class CardBoard {
public:
    /// Top, middle, bottom, hand; all children of one seat.
    using RowNodes = std::array<CZunNdPoker*, 4>;

    struct Rules {
        /// How many cards of the hand may be placed; 0 for any number.
        int placementLimit = 0;
        /// A placed card that is dropped nowhere goes to the hand, and not back to its place.
        bool returnsToHand = false;
        /// Two cards of the hand do not change places.
        bool handKeepsOrder = false;
        /// A card under the finger takes the dragged one's place whichever line's area the finger is in.
        bool swapsAcrossAreas = false;
    };
    enum class Drop { Moved, PutBack, OverLimit };

    /// What one slot shows, so that the board can be laid out again the same way.
    struct KeptSlot {
        CZnCard card;
        bool movable = false;
        bool inCurrentDeal = false;
        bool isNew = false;
    };
    /// Each row's slots from the left, in the order of RowNodes.
    using Placement = std::array<std::vector<KeptSlot>, 4>;

    CardBoard() = default;
    explicit CardBoard(const RowNodes& rows) : rows_(rows) {}

    // The drag.

    /// Lifts the card under the touch, if it may be moved.
    bool PickUp(const Touch& touch);
    CZunCardNd* Dragged() const { return dragged_; }
    /// The lifted card follows the finger, and the slot that would take it lights up.
    void Follow(const Touch& touch, const Rules& rules);
    Drop Release(const Touch& touch, const Rules& rules);
    /// Puts the lifted card back; false when there is none.
    bool ResetSelCrdNd();

    // The rows.

    /// The number of cards placed in this deal.
    int GetCurPickNum() const;
    /// The first open slot from the bottom row up.
    CZunCardNd* GetEmptyPlace() const;
    /// Moves the hand's highest cards to the lowest open slots until `count` are placed.
    void PlaceHighest(int count);
    void EnableAllEmpty();
    void LockAll();

    /// The arrangement on show, which the server knows only as a draft.
    Placement KeepPlacement() const;
    /// Moves the cards back to where they lay when the placement was kept, each with its flags. The board must hold
    /// the same cards; a card that it does not hold is left out.
    void RestorePlacement(const Placement& placement);

    /// Two slots of the board change places, each with its card and its flags.
    static void NtfSwapCardNd(CZunCardNd& a, CZunCardNd& b);
    /// Closes each row's first gap, so that its cards lie to the left.
    void OrderCards();

private:
    CZunNdPoker& Hand() const { return *rows_.back(); }
    CZunCardNd* SlotHolding(const CZnCard& card) const;
    CZunNdPoker* RowUnder(const Touch& touch) const;
    CZunCardNd* TouchHitCrdNd(const Touch& touch) const;
    CZunCardNd* CardUnder(const Touch& touch, const CZunNdPoker& row, const Rules& rules) const;
    CZunCardNd* GetCrdNdInHand() const { return Hand().GetHitCard(dragged_); }
    bool IsReorderingHand(const Touch& touch) const { return dragged_->IsInHand() && RowUnder(touch) == &Hand(); }
    bool IsAtLimit(const Rules& rules) const;
    CZunCardNd* TargetUnder(const Touch& touch, const Rules& rules) const;
    CZunCardNd* LastResort(CZunCardNd* under, const Rules& rules) const;
    void ShowPlaceflag(CZunCardNd* target);
    void Land();

    RowNodes rows_{};
    CZunCardNd* dragged_ = nullptr;
    CZunCardNd* target_ = nullptr;
    Point last_touch_;
};

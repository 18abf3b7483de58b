#pragma once

#include <vector>

#include "screens/table/cards/CardSlot.h"
#include "screens/table/fantasy/FantasyHand.h"

/// The cards of a FantasyHand on the screen, and their drag and drop. The slots stay where they are and carry the
/// tags from CZunCardNd::kFantasyFirstTag on; Refresh deals the cards out to them anew.
class FantasyBoard final : public Node {
public:
    enum class Drop { Selected, PutBack, Moved };

    explicit FantasyBoard(FantasyHand& arrangement) : arrangement_(arrangement) {}

    void Refresh();
    /// After the confirmation: the placed cards stay where they are.
    void Lock();

    /// Lifts the card under the touch, if there is one that may be moved.
    void PickUp(const Touch& touch);
    CZunCardNd* Dragged() const { return dragged_; }
    void Follow(const Touch& touch);
    /// Changes the arrangement as the gesture asks. The caller refreshes.
    Drop Release();
    /// Puts the lifted card back.
    void ClearDrag();

private:
    /// A slot's place in the arrangement and on the board.
    struct Place {
        RowId row;  ///< kHandRow in the hand.
        size_t index;
        Point home;
        CZunCardNd* slot;
    };

    bool init() override;
    void AddPlace(RowId row, size_t index, Point home);

    const CardSet& PileOf(RowId row) const { return row == kHandRow ? arrangement_.Hand() : arrangement_.Row(row); }
    const Place& PlaceOf(const CZunCardNd& slot) const;
    CZnAnti* CardAt(const Place& place) const;
    Point GetPos(const Place& place) const;
    /// The first filled place under the touch, other than the dragged one.
    const Place* TouchHitCard(const Touch& touch) const;
    const Place* TargetUnder(const Touch& touch) const;
    void ShowPlaceflag(const Place* target);

    FantasyHand& arrangement_;
    std::vector<Place> places_;  // by tag
    CZunCardNd* dragged_ = nullptr;
    const Place* target_ = nullptr;
    bool moved_ = false;
    bool locked_ = false;
};

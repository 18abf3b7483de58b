#pragma once

#include <span>
#include <vector>

#include "model/rules/Scoring.h"
#include "tools/server/play/Deck.h"

namespace server {

/// One held card and the row that it goes to.
struct Move {
    size_t card = 0;
    RowId row = RowId::None;
    size_t slot = 0;
};
using Placement = std::vector<Move>;

/// The number that the player is shown when a placement is refused.
enum class PlacementError { None, WrongCount, BadCard, BadSlot };

/// One player's cards during a hand.
class Hand {
public:
    Hand() = default;
    /// `fantasyCards` is how many are dealt at once, or 0 outside Fantasy Land.
    Hand(Cards pile, size_t fantasyCards) : pile_(std::move(pile)), fantasy_cards_(fantasyCards) {}

    void DealNextStreet();
    PlacementError Check(const Placement& placement) const;
    /// Takes a placement that passed Check and discards the rest. Gaps in a row close; a full row is evaluated.
    void Place(Placement placement);

    bool IsFantasy() const { return fantasy_cards_ > 0; }
    bool IsComplete() const;
    /// 1 to 5, or 0 before the first deal.
    int Street() const { return street_; }
    size_t CardsToPlace() const;
    /// How many cards the next hand deals at once; 0 when this one has not earned Fantasy Land.
    size_t FantasyEarned() const;

    const Rows& PlacedRows() const { return rows_; }
    /// Top, middle, bottom.
    Cards PlacedCards() const;
    const Cards& Held() const { return held_; }
    const Cards& Discards() const { return discards_; }

private:
    Cards pile_;
    size_t fantasy_cards_ = 0;
    int street_ = 0;
    Rows rows_ = EmptyRows();
    Cards held_;
    Cards discards_;
};

constexpr size_t kFewestFantasyCards = 14;

}  // namespace server

#pragma once

// Getting into Fantasy Land, and arranging its cards by touch. Cards are written as "As Td 9c".

#include <string>
#include <string_view>

#include "model/rules/Row.h"
#include "tools/drive/Driver.h"

class CZunLyrAnti;

namespace drive {

/// From the hall to a table whose first hand the player plays in Fantasy Land, with these 14 to 16 cards.
void EnterFantasyLand(Driver& game, std::string_view cards);
/// Null while there is none, or it is swiped away.
CZunLyrAnti* ShownFantasyLayer();
/// Waits until the layer takes touches.
void AwaitFantasyLayer(Driver& game);

/// The cards in a row of the board, or with kHandRow in its hand; and the raised ones.
std::string FantasyCards(RowId row);
std::string RaisedFantasyCards();
engine::Point PointOfFantasyCard(std::string_view card);

void TapFantasyCards(Driver& game, std::string_view cards);
/// Selects the cards and taps the row's button.
void PlaceFantasyCards(Driver& game, std::string_view cards, RowId row);

}  // namespace drive

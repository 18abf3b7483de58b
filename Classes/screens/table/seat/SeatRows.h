#pragma once

#include "screens/table/cards/CardBoard.h"

/// Gives a seat its three rows and its hand. Only the bottom seat's hand has slots, and only its rows accept a card.
CardBoard::RowNodes AddSeatRows(Node& seat, CZnSeatId id);

#pragma once

#include "GavoCtrl/Engine.h"

class CZunCardNd;

/// The three rows of small cards in which the history and the Fantasy Land board show a player's hand.
namespace small_rows {

inline constexpr Size kPanelSize{313, 220};
inline constexpr float kCardPitch = 57;

/// The corner of one of the thirteen places, counted from the top row's left. The rows of a panel that stands on
/// the left are indented, because it begins outside the screen.
Point PlaceOf(size_t index, bool leftLayout);

/// Adds the picture of an empty place and, over it, a hidden slot.
CZunCardNd* AddPlace(Node* panel, Point corner);

}  // namespace small_rows

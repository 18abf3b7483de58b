#pragma once

#include "tools/server/base/Random.h"
#include "tools/server/play/Hand.h"

namespace server {

/// A sensible placement of the held cards, as house players and auto-play make it. It sees only the player's own cards.
Placement ChoosePlacement(const Hand& hand, Random& random);

/// Fills the bottom row, the middle row and the top row with the cards as they come, discarding the last of a street.
Placement PlaceInOrder(const Hand& hand);

}  // namespace server

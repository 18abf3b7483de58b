#pragma once

// The names of the card pictures, in the styles that the own player has chosen.

#include <string>

#include "model/rules/Card.h"

/// The chosen face style, 1 to 4.
int GetChangeCard();

/// Empty for a style that does not exist.
std::string GetCardFace(CCrdGrp suit, CCrdNum rank);
/// The first style, whatever the player chose.
std::string GetNomalCardFace(CCrdGrp suit, CCrdNum rank);

/// The chosen card back.
std::string GetCrdBkgA();

#pragma once

#include "GavoCtrl/Cell.h"
#include "config/records/ChampItem.h"

/// The cards lean to the right, so each one's rectangle reaches this far under its neighbour's.
inline constexpr float kTournamentCardOverlap = 80;

/// A tournament's title, start, fee and sign-up or withdraw button. Its user value is the tournament's id.
CZunCell* TournamentCard(const CZnChampItm& champ);

/// Whether the touch is on the leaning card itself, and not in a corner of its rectangle.
bool IsTouchOnCard(const Node& card, const Touch& touch);

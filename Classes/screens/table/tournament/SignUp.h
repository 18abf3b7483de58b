#pragma once

// Entering and leaving a tournament, for the list's cards and the detail screen alike.

#include <optional>

#include "config/records/ChampItem.h"
#include "protocol/wire/TournamentMessages.h"

SignUpState OwnSignUpState(int champId);

/// A player who has signed up already is told so.
bool CheckNotSignedUp(int champId);
/// Whether the player has the ticket, or else the coins, that the tournament asks for. If not, he is told.
bool CheckEntryFee(const CZnChampItm& champ);

// These two also ask for the tournament's new figures.
void RequestSignUp(int champId);
void RequestWithdrawal(int champId);

/// Asks for the table of a tournament that the player is playing in.
void ReturnToTournament(int champId);

/// The own sign-ups have changed. Without an id, it is not known for which tournament.
void RefSignUpScreens(std::optional<int> champId = std::nullopt);

#pragma once

// Pieces for the friends screen that no control uses at present.

#include "GavoCtrl/Cell.h"

struct CZnTopDT;
struct CZnViewDT;

/// Opens the rewards for inviting new players.
void OnClickInviteRewards();
/// Adds the player of a row of the search results, without the popup.
void OnClickAddRow(const Node* resultRow);

bool IsFriendOnline(int accountId);

/// Asks first, and then has the server block the player's messages.
void AskToBlacklist(const CZnViewDT& player);

/// Fills a list row with a ranked player's avatar and nickname.
void FillRankedPlayerRow(CZunCell& row, const CZnTopDT& player);

/// A player's avatar, name, level and experience, as large as the screen's right side.
Node* MakeProfileSummary(const CZnViewDT& player);

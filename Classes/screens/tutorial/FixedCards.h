#pragma once

// The cards that the tutorial and the rules show. They always have the plain face, whatever style the player chose.

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "GavoCtrl/Engine.h"
#include "config/records/HelpRecords.h"

/// From a text of our own, such as "As Td 9c".
std::vector<CZnCard> FixedCards(std::string_view names);
/// From a table: by ascending id, up to the first invalid card, and thirteen at most.
std::vector<CZnCard> FixedCards(const std::map<int, HelpDealCard>& table);

/// Lays pictures of the cards side by side, their corners `pitch` apart.
void AddCardLine(Node* parent, std::span<const CZnCard> cards, Point corner, Size cardSize, float pitch);

/// The cards as a row node takes them.
std::vector<CZnPickH> AsHand(std::span<const CZnCard> cards);

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/rules/Card.h"
#include "tools/server/base/Random.h"

namespace server {

using Cards = std::vector<CZnCard>;

/// Five cards, then four streets of three.
constexpr size_t kCardsPerPlayer = 17;

Cards FullDeck();

/// Reads cards written as "As Td 9c 2h". Throws std::invalid_argument for anything else.
Cards ParseCards(std::string_view text);

/// Fills a message's field with as many of the cards as fit.
void CopyCards(const Cards& cards, std::span<CZnCrdDT> field);

/// Shuffles a deck into one pile for each player. Each pile starts with the cards that are `stacked` for it.
std::vector<Cards> DealPiles(size_t players, std::vector<Cards> stacked, Random& random);

}  // namespace server

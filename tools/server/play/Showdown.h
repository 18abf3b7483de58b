#pragma once

#include <span>

#include "tools/server/play/Seat.h"

namespace server {

/// Scores the complete hands of two or three players, moves their chips and fills in their results and records.
/// The dealer comes first: a short stack pays in the order in which the client shows the chips flying.
void SettleHands(std::span<Seat* const> players, int32_t ante);

}  // namespace server

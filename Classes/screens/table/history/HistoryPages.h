#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/history/History.h"

/// A page of the history viewer.
struct HistoryPage {
    int32_t number = 0;
    const RoundHistory* round = nullptr;  ///< Null for a round that was not saved.
};

/// Round numbers come from the server or from a file, so a gap between two of them may be absurdly long.
constexpr int32_t kLongestGap = 1000;

/// The number under which a round is filed: the own player's count of rounds, or else the table's.
int32_t GetMyJnRound(const RoundHistory& round, int32_t ownAccountId);

/// A page for each round and for each number that was skipped. A round whose number does not rise gets none.
std::vector<HistoryPage> AddEmptyHis(std::span<const RoundHistory> rounds, int32_t ownAccountId);

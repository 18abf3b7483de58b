/*
 * Numbers a table's rounds and lays them out as viewer pages, with blank ones for missing numbers.
 */
#include "screens/table/history/HistoryPages.h"

#include <algorithm>

#include "GavoUtil/Lookup.h"

int32_t GetMyJnRound(const RoundHistory& round, int32_t ownAccountId) {
    if (const CZunJoinHis* own = FindBy(round, &CZunJoinHis::accountId, ownAccountId)) return own->seatRound;
    return round.empty() ? 0 : round.front().roundId;
}

std::vector<HistoryPage> AddEmptyHis(std::span<const RoundHistory> rounds, int32_t ownAccountId) {
    std::vector<HistoryPage> pages;
    int32_t last = 0;
    for (const RoundHistory& round : rounds) {
        const int32_t number = GetMyJnRound(round, ownAccountId);
        // As last starts at 0, an empty round, numbered 0, gets no page.
        if (number <= last) continue;
        // Round 6 after round 3 adds blanks 4 and 5; 5000 after 10 adds only 4000 to 4999.
        for (int32_t skipped = std::max(last + 1, number - kLongestGap); skipped < number; ++skipped) {
            pages.push_back({skipped});
        }
        pages.push_back({number, &round});
        last = number;
    }
    return pages;
}

// What the clients see of a tournament.

#include <algorithm>
#include <cmath>

#include "GavoUtil/FindIn.h"
#include "GavoUtil/text/Calendar.h"
#include "tools/server/Server.h"
#include "tools/server/tournament/Rules.h"
#include "tools/server/tournament/Tournament.h"

namespace server {

// Derives the state anew on each call: a running phase decides first, then an explicit start, and
// only then the schedule. Detail() sends the result to clients.
ChampState Tournament::State() const {
    if (phase_ == Phase::Break) return ChampState::AtBreak;
    if (phase_ != Phase::Waiting) {
        // Nobody may walk in on a prize that is already certain.
        const std::vector<CZnShareProg>* prizes = FindIn(server_.data.shares, champ_.poolMode);
        // A newcomer raises the field by one. With nine prizes and nine players left, the tenth
        // still leaves someone unpaid; with eight left, the ninth would be sure of a prize. A pool
        // mode without a share table sets no such limit.
        const bool prizesOpen = !prizes || Remaining() >= std::ssize(*prizes);
        const bool late = champ_.delay > 0 && level_ <= kLevelsBetweenBreaks && prizesOpen;
        return late ? ChampState::LateRegistration : ChampState::Running;
    }
    // Once start_ is set, the schedule and listing checks below no longer count.
    if (start_) return ChampState::Registering;
    if (!IsListed()) return ChampState::NotOpen;
    const int64_t sinceStart = server_.timers.WallSeconds() - ScheduledStart();
    // With a delay of 10, seconds 0 to 599 after the scheduled start are late registration and
    // second 600 is over. With a delay of 0 it is over at the start itself.
    if (sinceStart >= int64_t{champ_.delay} * kSecondsPerMinute) return ChampState::Over;
    // Tomorrow's all-day tournament would be listed before today's and be taken for it. A finished one is not listed.
    if (IsAllDay()) return sinceStart < 0 ? ChampState::Over : ChampState::Registering;
    return sinceStart < 0 ? ChampState::Registering : ChampState::LateRegistration;
}

int32_t Tournament::ChipsOf(const Entry& entry) const {
    for (Table* table : OwnTables()) {
        if (const Seat* seat = table->SeatOf(*entry.player)) return seat->chips;
    }
    // Without a seat, an entry that has a place is out and holds nothing; one without a place
    // still shows the starting stack.
    return entry.place > 0 ? 0 : champ_.jeton;
}

CZnChmpInf Tournament::Detail() const {
    CZnChmpInf detail{.champId = champ_.pid,
                      .tableCount = static_cast<int32_t>(OwnTables().size()),
                      .signUpCount = SignUpCount(),
                      .eliminatedCount = SignUpCount() - Remaining(),
                      .remainingCount = Remaining(),
                      .anteLevel = level_,
                      .startTime = static_cast<int32_t>(start_.value_or(ScheduledStart())),
                      .state = State()};
    if (phase_ != Phase::Waiting) {
        // Rounded up, so 0.2 seconds left shows as 1, and held at zero once the end has passed.
        const auto left = static_cast<int32_t>(std::max(0.0, std::ceil(phase_end_ - server_.timers.Now())));
        detail.secondsToAnteUp = detail.secondsToBreak = left;
        // The rest of the current level is already counted, so only later levels up to the next
        // multiple are added. If breaks came every 5 levels, level 3 would add levels 4 and 5, and
        // level 5 nothing.
        for (int level = level_; level % kLevelsBetweenBreaks != 0;) {
            detail.secondsToBreak += Step(++level).interval * kSecondsPerMinute;
        }
    }
    // Guards both the division and the access to the front of the ranking.
    if (const int remaining = Remaining(); remaining > 0) {
        const std::vector<CChmpOneRnk> ranking = Ranking().entries;
        int64_t sum = 0;
        for (const CChmpOneRnk& line : ranking) sum += line.chips;
        detail.highestChips = ranking.front().chips;
        // Eliminated entries hold zero chips and sort last, so with ten entries and four out,
        // index 5 is the shortest stack still playing.
        detail.lowestChips = ranking[remaining - 1].chips;
        detail.averageChips = static_cast<int32_t>(sum / remaining);
    }
    return detail;
}

ChampRankingBody Tournament::Ranking() const {
    ChampRankingBody ranking{.champId = champ_.pid};
    for (const Entry& entry : entries_) {
        const Account& player = *entry.player;
        ranking.entries.push_back({.accountId = player.id,
                                   .chips = ChipsOf(entry),
                                   .accountFlags = player.Flags(),
                                   .iconId = player.HeadIcon(),
                                   .nickname = player.nickname});
    }
    // Equal stacks keep their order from entries_, yet get different ranks: 500, 500, 0 become 1,
    // 2, 3.
    std::ranges::stable_sort(ranking.entries, std::greater{}, &CChmpOneRnk::chips);
    int rank = 0;
    for (CChmpOneRnk& line : ranking.entries) line.rank = ++rank;
    return ranking;
}

ChampTablesBody Tournament::TableList() const {
    ChampTablesBody list{.champId = champ_.pid};
    for (Table* table : OwnTables()) {
        CZnTblInf& line = list.tables.emplace_back(CZnTblInf{.tableId = table->Id()});
        for (const Seat* seat : table->Seats()) {
            // Placed by seat index rather than packed, so gaps between players survive.
            line.seats.at(seat->index) = {.accountId = seat->player->id,
                                          .iconId = seat->player->HeadIcon(),
                                          .chips = seat->chips,
                                          .nickname = seat->player->nickname};
        }
    }
    return list;
}

}  // namespace server

/*
 * Keeps what is known of each tournament under its id: sign-ups, details, tables and ranking. A
 * ranking maps a rank to the entries that share it; RefChampRank files them one by one, and the
 * queries flatten them through Entries and work on that copy. An unknown tournament counts as an
 * empty ranking, so the queries need no null checks.
 */
#include <set>

#include "GavoUtil/Lookup.h"
#include "model/store/DataStore.h"

namespace {

std::vector<CChmpRnkA> Entries(const ChampRanking& ranking) {
    std::vector<CChmpRnkA> all;
    for (const auto& [rank, entries] : ranking) all.insert(all.end(), entries.begin(), entries.end());
    return all;
}

void SetRankListNo(std::vector<CChmpRnkA>& entries, int32_t rank) {
    for (CChmpRnkA& entry : entries) entry.rank = rank;
}

}  // namespace

int32_t CZunDTMng::GetSignCountOfChamp(int32_t champId) const {
    return ValueOr(champSignCounts, champId).count;
}

ChampState CZunDTMng::GetStateOfChamp(int32_t champId) const {
    return ValueOr(champSignCounts, champId).state;
}

const CZnChmpInf* CZunDTMng::GetChampDetail(int32_t champId) const {
    return FindIn(champ_details_, champId);
}

// Without `replace` the tables are appended, and duplicates are not filtered. Replacing with an
// empty span leaves an empty list, which GetOneTableInf returns instead of null.
void CZunDTMng::AddOneTableInf(int32_t champId, std::span<const CZnTblInf> tables, bool replace) {
    std::vector<CZnTblInf>& known = champ_tables_[champId];
    if (replace) known.clear();
    known.insert(known.end(), tables.begin(), tables.end());
}

const std::vector<CZnTblInf>* CZunDTMng::GetOneTableInf(int32_t champId) const {
    return FindIn(champ_tables_, champId);
}

void CZunDTMng::RefChampRank(int32_t champId, const CChmpOneRnk& entry, int32_t listNumber) {
    champ_rankings_[champId][entry.rank].push_back({listNumber, entry.accountId, entry.chips, entry.rank,
                                                    entry.serverValue, entry.date, entry.accountFlags, entry.iconId,
                                                    entry.nickname.Str()});
}

const ChampRanking& CZunDTMng::GetChampRank(int32_t champId) const {
    // Static, so that the returned reference stays valid when there is no ranking.
    static const ChampRanking kNone;
    const ChampRanking* ranking = FindIn(champ_rankings_, champId);
    return ranking ? *ranking : kNone;
}

ChampPlace CZunDTMng::GetRankNum(int32_t champId, int32_t accountId) const {
    ChampPlace place;
    std::set<int32_t> accounts;
    for (const CChmpRnkA& entry : Entries(GetChampRank(champId))) {
        // The insertion succeeds only the first time an account turns up, so repeated entries
        // count once and the first place holds. Accounts 7, 9, 7 at ranks 1, 2, 3 give two players
        // and rank 1 for account 7.
        if (accounts.insert(entry.accountId).second && entry.accountId == accountId) place.rank = entry.rank;
    }
    place.playerCount = static_cast<int32_t>(accounts.size());
    return place;
}

// Numbers the rank groups without gaps: groups 1, 3, 7 become 1, 2, 3, and entries of one group
// share a number. Only the entries change; the map keeps its old keys.
void CZunDTMng::GenChampRankNo(int32_t champId) {
    ChampRanking* ranking = FindIn(champ_rankings_, champId);
    if (!ranking) return;
    int32_t number = 0;
    for (auto& [rank, entries] : *ranking) SetRankListNo(entries, ++number);
}

ChipSpread CZunDTMng::CalMinMaxJetonInRank(int32_t champId) const {
    ChipSpread spread;
    for (const CChmpRnkA& entry : Entries(GetChampRank(champId))) {
        // The first entry sets both ends. Starting from zero instead, `lowest` would stay zero for
        // any positive chips.
        const bool first = spread.playerCount++ == 0;
        spread.lowest = first ? entry.chips : std::min(spread.lowest, entry.chips);
        spread.highest = first ? entry.chips : std::max(spread.highest, entry.chips);
        spread.sum += entry.chips;
    }
    return spread;
}

int32_t CZunDTMng::GetMaxDate(int32_t champId) const {
    const std::vector<CChmpRnkA> entries = Entries(GetChampRank(champId));
    // An empty ranking has no largest element to dereference, so it answers 0.
    return entries.empty() ? 0 : std::ranges::max_element(entries, {}, &CChmpRnkA::date)->date;
}

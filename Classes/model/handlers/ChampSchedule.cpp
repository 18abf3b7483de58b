// The parts of the tournament schedule that depend on what the server has said.

#include <algorithm>

#include "GavoUtil/Clock.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"

namespace {

// Gathers what the rules depend on at the time of the call, so the answers of CanJoin, IsGoing and
// IsClosed can change between two calls.
ChampMoment MomentOf(const CZnChampItm& champ) {
    return {g_pDTMng->GetStateOfChamp(champ.pid), g_pSelf->GetValue(CZnVType::Weekday), GetCurTM()};
}

bool IsUnderWay(const CZnChampItm* champ) {
    const ChampState state = g_pDTMng->GetStateOfChamp(champ->pid);
    return state == ChampState::LateRegistration || state == ChampState::Running || state == ChampState::AtBreak;
}

void RemoveChmpRule(const ChampList& list, ChampList& ordered) {
    std::ranges::copy_if(list, std::back_inserter(ordered), IsUnderWay);
}

// Tournaments under way are left out because RemoveChmpRule has already listed them. One without a
// sign-up record is passed over.
void RemoveTrueRule(const ChampList& list, ChampList& ordered) {
    for (const CZnChampItm* champ : list) {
        const CAccChmpInf* signUp = g_pSelf->GetJoinChamp(champ->pid);
        if (!IsUnderWay(champ) && signUp && signUp->state == SignUpState::SignedUp) ordered.push_back(champ);
    }
}

void RemoveTimeRule(const ChampList& list, ChampList& ordered) {
    const int64_t now = GetCurTM();
    ChampList coming;
    ChampList past;
    for (const CZnChampItm* champ : list) {
        if (IsUnderWay(champ) || g_pSelf->IsChampSign(champ->pid)) continue;
        (champ->startTime >= now ? coming : past).push_back(champ);
    }
    std::ranges::stable_sort(coming, CSortChmpB{});
    ordered.insert(ordered.end(), coming.begin(), coming.end());
    ordered.insert(ordered.end(), past.begin(), past.end());
}

}  // namespace

bool CZnChampItm::CanJoin() const {
    return CanJoin(MomentOf(*this));
}

bool CZnChampItm::IsGoing() const {
    return IsGoing(MomentOf(*this));
}

bool CZnChampItm::IsClosed() const {
    return IsClosed(MomentOf(*this));
}

// Splits the list in two: the open tournaments stay in it and the closed ones are returned, both
// in their former order.
ChampList CTableMng::RemoveChmpLower(ChampList& list) {
    ChampList open;
    ChampList closed;
    for (const CZnChampItm* champ : list) (champ->IsClosed() ? closed : open).push_back(champ);
    list = std::move(open);
    return closed;
}

// The order of the calls is the order of the groups, since each rule appends to the same list.
ChampList CTableMng::RemoveAllRule(const ChampList& list) {
    ChampList ordered;
    RemoveChmpRule(list, ordered);
    RemoveTrueRule(list, ordered);
    RemoveTimeRule(list, ordered);
    return ordered;
}

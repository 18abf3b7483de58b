/*
 * Keeps the players and spectators of one table. `joins_` holds the joins themselves, while
 * `seated_` holds pointers to those with a seat, sorted by server seat; whatever removes a join
 * must therefore drop its pointer too. A record is first copied into its join and then handed to
 * AddCurJoin, which reads the seat from it. GenJoinSeatID afterwards turns server seats into
 * places on the screen, seen from the player's own.
 */
#include "model/table/Table.h"

#include <algorithm>

#include "GavoUtil/Lookup.h"
#include "model/player/Player.h"

void CZunTable::RefTableDT(const CZnJnAllArg& header) {
    tableId = header.tableId;
    ante = header.ante;
    kindId = header.kindId;
    startTime = header.startTime;
    dealNumber = header.dealNumber;
    roundId = header.roundId;
    addOnSeconds = header.addOnSeconds;
}

// Both lists are emptied together, so no pointer outlives its join. The table id, ante and start
// time stay.
void CZunTable::ResetTable() {
    dealNumber = 0;
    roundId = 0;
    kindId = 0;
    seated_.clear();
    joins_.clear();
    spectators.clear();
}

CZunJoin& CZunTable::AddOneJoin(const CZnJnDT& entry, const CZnJnAllArg& header) {
    CZunJoin& join = JoinOf(entry.accountId);
    join.CopyJnToMe(entry, header);
    AddCurJoin(join);
    return join;
}

CZunJoin& CZunTable::AddJoin(const CZnJoinDT& record) {
    dealNumber = record.dealNumber;
    roundId = record.roundId;
    CZunJoin& join = JoinOf(record.accountId);
    join.CopyToMe(record);
    // Has to follow CopyToMe, since the Seated flag and the server seat come from the record.
    AddCurJoin(join);
    return join;
}

// A new join has account 0 until the caller fills it, so it cannot be found by its id before that.
CZunJoin& CZunTable::JoinOf(int32_t accountId) {
    CZunJoin* join = FindBy(joins_, &CZunJoin::accountId, accountId);
    return join ? *join : joins_.emplace_back();
}

void CZunTable::AddCurJoin(CZunJoin& join) {
    const bool hasSeat = join.Has(JoinFlag::Seated) && join.serverSeat < kSeatCount;
    // Compares addresses, so a player whose record comes again is not listed twice.
    if (hasSeat && seated_.size() < kSeatCount && std::ranges::count(seated_, &join) == 0) seated_.push_back(&join);
    // Sorted even when nothing was added, because a new record may have changed the seat of a
    // listed join.
    std::ranges::sort(seated_, {}, &CZunJoin::serverSeat);
}

void CZunTable::RemoveJoin(int32_t accountId) {
    // The pointers go first: the test reads through them, which would be invalid once the joins
    // are removed.
    std::erase_if(seated_, [&](const CZunJoin* join) { return join->accountId == accountId; });
    joins_.remove_if([&](const CZunJoin& join) { return join.accountId == accountId; });
}

CZunJoin* CZunTable::GetJoin(int32_t accountId) {
    return accountId > 0 ? FindBy(joins_, &CZunJoin::accountId, accountId) : nullptr;
}

// Null also while the player only watches, so the rebuy methods then do nothing or answer 0.
CZunJoin* CZunTable::GetJoinMine() {
    CZunJoin* mine = GetJoin(GetMasterID());
    return mine && !mine->Has(JoinFlag::Spectator) ? mine : nullptr;
}

CZunJoin* CZunTable::GetJoinByIndex(int serverSeat) {
    const auto* found = FindBy(seated_, &CZunJoin::serverSeat, serverSeat);
    return found ? *found : nullptr;
}

// Returns kSeatCount, one past the last seat, for anyone without a seat.
int CZunTable::GetIndex(int32_t accountId) const {
    const auto* found = FindBy(seated_, &CZunJoin::accountId, accountId);
    return found ? (*found)->serverSeat : kSeatCount;
}

std::string CZunTable::GetJnNick(int32_t accountId) {
    if (const CZunJoin* join = GetJoin(accountId)) return join->nickname;
    const CJnViewAc* spectator = GetJnView(accountId);
    return spectator ? spectator->nickname : "??";
}

// Without a seat of his own, the player sees the server seats as they are. Otherwise his seat is
// at the bottom and the others follow around the table: with three seats and his own at 2, seat 0
// is Left and seat 1 is Right.
void CZunTable::GenJoinSeatID() {
    CZunJoin* mine = GetJoinMine();
    if (!mine || !mine->Has(JoinFlag::Seated)) {
        for (CZunJoin* join : seated_) join->seat = CZnSeatId{join->serverSeat};
        return;
    }
    mine->seat = CZnSeatId::Bottom;
    if (CZunJoin* next = GetJoinByIndex((mine->serverSeat + 1) % kSeatCount)) next->seat = CZnSeatId::Left;
    if (CZunJoin* last = GetJoinByIndex((mine->serverSeat + 2) % kSeatCount)) last->seat = CZnSeatId::Right;
    for (CZunJoin* join : seated_) {
        if (join->seat == CZnSeatId::Unassigned) join->seat = CZnSeatId::Nowhere;
    }
}

void CZunTable::ReadyNewRound() {
    dealNumber = 1;
    for (CZunJoin& join : joins_) join.Reuse();
}

// Sets or clears the flag on every join, so the former dealer loses it. An account that is not
// here leaves the table without a dealer.
void CZunTable::ChangeDealer(int32_t accountId) {
    for (CZunJoin& join : joins_) join.flags.Set(JoinFlag::Dealer, join.accountId == accountId);
}

void CZunTable::RefAnte(int32_t newAnte) {
    for (CZunJoin& join : joins_) join.ante = newAnte;
}

// For an unknown account it returns null and leaves `newHandCards` alone.
CZunJoin* CZunTable::AddPickedCard(const CZnPickedArg& pick, int& newHandCards) {
    CZunJoin* join = GetJoin(pick.accountId);
    if (!join) return nullptr;
    join->pickSecondsLeft = 0;
    join->flags.Clear(JoinFlag::Picked);
    join->CopyPicked(pick, newHandCards);
    return join;
}

void CZunTable::SetRebuyInfor(int32_t cost, int32_t count) {
    if (CZunJoin* mine = GetJoinMine()) {
        mine->rebuyCost = cost;
        mine->rebuyCount = count;
    }
}

int32_t CZunTable::GetReBuyCost() {
    const CZunJoin* mine = GetJoinMine();
    return mine ? mine->rebuyCost : 0;
}

int32_t CZunTable::GetReBuyCount() {
    const CZunJoin* mine = GetJoinMine();
    return mine ? mine->rebuyCount : 0;
}

bool CZunTable::IsAnti() const {
    return std::ranges::any_of(seated_, [](const CZunJoin* join) { return join->Has(JoinFlag::Fantasy); });
}

bool CZunTable::IsAllPicked() const {
    // Players who are not in this hand are passed over, so they hold nobody up. With no one seated
    // the answer is true.
    return std::ranges::all_of(seated_,
                               [](const CZunJoin* join) { return !join->IsRealPlay() || join->Has(JoinFlag::Picked); });
}

bool CZunTable::IsCrdBkgOnly() const {
    return IsAnti() && !std::ranges::all_of(seated_, [](const CZunJoin* join) { return join->Has(JoinFlag::Picked); });
}

std::vector<CZunJoin*> CZunTable::GenDealOrd() const {
    const auto isDealer = [](const CZunJoin* join) { return join->Has(JoinFlag::Dealer); };
    std::vector<CZunJoin*> order = seated_;
    // Brings the dealer to the front and keeps the seat order: A, B, C with dealer B becomes B, C,
    // A. Without a dealer the search ends at the end and the order stays.
    std::rotate(order.begin(), std::ranges::find_if(order, isDealer), order.end());
    // Those who sit out are dropped, except the dealer, who stays first. This works on a copy, so
    // `seated_` is unchanged.
    std::erase_if(order, [&](const CZunJoin* join) { return !isDealer(join) && !join->IsRealPlay(); });
    return order;
}

void CZunTable::AddViewJn(const COneViewAc& spectator) {
    // A spectator already known is overwritten, so each account has one entry.
    spectators[spectator.accountId] = {spectator.accountId, spectator.serverValues, spectator.nickname.Str()};
}

const CJnViewAc* CZunTable::GetJnView(int32_t accountId) const {
    return FindIn(spectators, accountId);
}

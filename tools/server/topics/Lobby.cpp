// The table lists, and every way of coming to a table.

#include <algorithm>

#include "GavoUtil/FindIn.h"
#include "tools/server/play/CashGame.h"

namespace server {
namespace {

// Answers the hall's requests for lists and brings players to tables to play or to watch. TakeSeat
// and FindOrChangeTable sort requests by kind: a level leads to JoinLevel, which finds or opens a
// table, while a table's id leads to JoinTable, and Watch takes either id. The level lists and the
// search both start from TablesOf, so friend rooms appear in neither. House tables for the VIP
// lists are opened once, when the topic is set up.
bool IsVip(CZnBrdType type) {
    return type == CZnBrdType::StandardVip || type == CZnBrdType::BloodVip;
}

/// The level's tables, without the friend rooms that share its stakes.
std::vector<Table*> TablesOf(Server& server, const CZnBoardItm& level) {
    std::vector<Table*> tables = server.tables.All();
    std::erase_if(tables,
                  [&](Table* table) { return table->Setup().kindId != level.pid || !table->Setup().roomName.empty(); });
    return tables;
}

void SendPlayerCounts(Server& server, Account& player) {
    IntArrayBody counts{IntArrayKind::PlayersPerLevel};
    for (const auto& [id, level] : server.data.boards) {
        auto count = static_cast<int32_t>(server.options.housePlayers);  // They are always ready to sit down.
        for (Table* table : TablesOf(server, level)) count += static_cast<int32_t>(table->Seats().size());
        // The values form one flat row of pairs: level 3 with 7 players adds 3 and then 7, so the
        // two must stay together and in this order.
        counts.values.insert(counts.values.end(), {id, count});
    }
    server.Send(player, counts);
}

template <CZnBrdType Type>
void SendVipTables(Server& server, Account& player) {
    VipTablesBody list{Type};
    for (const auto& [id, level] : server.data.boards) {
        if (level.treat != Type) continue;
        for (Table* table : TablesOf(server, level)) {
            CZnTrtTbl& entry = list.tables.emplace_back(CZnTrtTbl{table->Id(), id});
            for (const Seat* seat : table->Seats()) {
                // Each player is written at the index of his seat, so a gap between players stays
                // a gap in the entry.
                entry.seats[seat->index] = {seat->player->id, seat->player->HeadIcon(), seat->chips,
                                            seat->player->nickname};
            }
        }
    }
    server.Send(player, list);
}

/// Real players are brought together at an ordinary level; a VIP level opens a table of the player's own.
void JoinLevel(Server& server, Account& player, const CZnBoardItm* level, int32_t exceptTable = 0) {
    // Callers pass the result of a lookup straight in, so an unknown level arrives here as null.
    if (!level) return server.Notify(player, "TableGone");
    if (!server.tables.CheckRoomFor(player, nullptr)) return;
    if (player.Coins() < level->minIn) return server.Notify(player, "NoCoins");

    const bool vip = IsVip(level->treat);
    for (Table* table : TablesOf(server, *level)) {
        // A table at which the player sits or which he already watches is passed over, so choosing
        // the same level again brings him to another table. The excluded id matters after a change
        // of table.
        const bool isNew = table->Id() != exceptTable && !table->SeatOf(player) && !table->Shows(player);
        if (!vip && isNew && HasSeatFor(*table)) return JoinCashTable(*table, player);
    }
    Table& table = OpenCashTable(server, SetupOfLevel(*level));
    // The player sits down before the house players do, so they cannot take the seat that the
    // table was opened for.
    JoinCashTable(table, player);
    // A VIP table keeps a seat free for a friend.
    SeatHousePlayers(table, vip ? std::min(server.options.housePlayers, 1) : server.options.housePlayers);
}

/// The highest standard level that the player can afford with ease, else the lowest.
const CZnBoardItm* QuickStartLevel(const Server& server, const Account& player) {
    constexpr int64_t kBuyInsInReserve = 20;
    const CZnBoardItm* chosen = nullptr;
    for (const auto& [id, level] : server.data.boards) {
        if (level.treat != CZnBrdType::Standard) continue;
        // This relies on the boards running from low to high stakes, since the last level that
        // passes wins. With buy-ins of 100, 1000 and 5000 and 30000 coins, the reserves are 2000,
        // 20000 and 100000, so the second is chosen. The first standard level is taken without the
        // test, as the fallback.
        if (!chosen || level.minIn * kBuyInsInReserve <= player.Coins()) chosen = &level;
    }
    return chosen;
}

void JoinTable(Server& server, Account& player, const TakeSeatBody& request) {
    Table* table = server.tables.Find(request.targetId);
    if (!table || table->Setup().kind == PlayerTableKind::Tournament) return server.Notify(player, "TableGone");
    // Only an invited guest is offered to watch a full table; the other kinds go on to
    // JoinCashTable. A player who already has a seat there is let through even when no other is
    // free.
    if (request.kind == JoinKind::Invitation && !table->SeatOf(player) && !HasSeatFor(*table)) {
        return server.Notify(player, "InviteToWatch", table->Id());
    }
    JoinCashTable(*table, player);
}

/// A table that the client still shows is not sent again, which would set its screen up anew, unless the client
/// asks while it shows them all.
void ReturnToTables(Server& server, Account& player) {
    std::vector<Table*> tables = server.tables.SeatedAt(player);
    if (tables.empty()) return server.Notify(player, "NoTable");
    // The seat needs no null check, because the list holds only tables at which this player sits.
    const auto shown = [&player](Table* table) { return !table->SeatOf(player)->offScreen; };
    // With table A on the screen and B off it, only B is sent. With both on the screen nothing is
    // removed and both are sent.
    if (!std::ranges::all_of(tables, shown)) std::erase_if(tables, shown);
    for (Table* table : tables) table->ShowTo(player);
}

// The kind decides what the target id means: a level for Level and AddLevel, a table for the VIP
// and invitation kinds, and nothing for QuickStart and BackToTable.
void TakeSeat(Server& server, Account& player, const TakeSeatBody& request) {
    switch (request.kind) {
        case JoinKind::QuickStart: return JoinLevel(server, player, QuickStartLevel(server, player));
        case JoinKind::Level:
        case JoinKind::AddLevel: return JoinLevel(server, player, FindIn(server.data.boards, request.targetId));
        case JoinKind::VipTable:
        case JoinKind::AddVipTable:
        case JoinKind::Invitation: return JoinTable(server, player, request);
        case JoinKind::BackToTable: return ReturnToTables(server, player);
        case JoinKind::Tournament: return;
    }
}

void ChangeTable(Server& server, Account& player, Table* table) {
    const Seat* seat = table ? table->SeatOf(player) : nullptr;
    const CZnBoardItm* level = table ? FindIn(server.data.boards, table->Setup().kindId) : nullptr;
    // A missing table leaves the level null, so this first test also guards the calls on the table
    // after it. A seated player may not change while he is playing; one who only watches may.
    if (!level || !table->Shows(player) || (seat && table->IsPlaying(*seat)))
        return server.Notify(player, "ChangeFailed");
    table->Leave(player);
    // Having left, the player would count as new to the old table, and the search could put him
    // straight back. Its id is passed along to rule that out.
    JoinLevel(server, player, level, table->Id());
}

void SendTablesOf(Server& server, Account& player, const Account* other) {
    if (!other) return server.Notify(player, "PlayerNotFound");
    PlayerTablesBody list;
    for (Table* table : server.tables.SeatedAt(*other)) {
        list.tables.push_back({.tableId = table->Id(),
                               .playerCount = static_cast<int32_t>(table->Seats().size()),
                               .ante = table->Setup().ante,
                               .kind = table->Setup().kind});
    }
    server.Send(player, list);
}

/// The lists name a level or a table; their ids never meet.
void Watch(Server& server, Account& player, int32_t id) {
    Table* table = server.tables.Find(id);
    // When the id names a level, the first of its tables is watched; otherwise the table found
    // above stands.
    if (const CZnBoardItm* level = FindIn(server.data.boards, id)) {
        const std::vector<Table*> tables = TablesOf(server, *level);
        if (tables.empty()) return server.Notify(player, "NothingToWatch");
        table = tables.front();
    }
    if (!table) return server.Notify(player, "TableGone");
    WatchTable(*table, player);
}

void FindOrChangeTable(Server& server, Account& player, const PlayOpBody& request) {
    switch (request.op) {
        case PlayOp::ChangeTable: return ChangeTable(server, player, server.tables.Find(request.tableId));
        case PlayOp::FindPlayerTables: return SendTablesOf(server, player, server.accounts.Find(request.value));
        case PlayOp::WatchTable:
        case PlayOp::WatchFromList: return Watch(server, player, request.value);
        default: return;
    }
}

/// Two house players wait at each of the two lowest levels of both VIP lists.
void OpenHouseVipTables(Server& server) {
    std::map<CZnBrdType, int> opened;
    for (const auto& [id, level] : server.data.boards) {
        // The count goes up only for VIP levels, since the test before it ends the expression for
        // others. It is kept per type, so the third level of one list is skipped while the other
        // list still gets its own two.
        if (!IsVip(level.treat) || ++opened[level.treat] > 2) continue;
        TableSetup setup = SetupOfLevel(level);
        setup.permanent = true;
        SeatHousePlayers(OpenCashTable(server, setup), 2);
    }
}

const Topic kLobby("lobby", [](Server& server) {
    OpenHouseVipTables(server);
    server.OnData(DataSet::PlayersPerLevel, SendPlayerCounts);
    server.OnData(DataSet::StandardVipTables, SendVipTables<CZnBrdType::StandardVip>);
    server.OnData(DataSet::BloodVipTables, SendVipTables<CZnBrdType::BloodVip>);
    server.On(TakeSeat);
    server.On(FindOrChangeTable);
});

}  // namespace
}  // namespace server

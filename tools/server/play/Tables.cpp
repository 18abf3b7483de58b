/*
 * Gives out table ids, finds tables and steps them all. A closed table stays in the map until the
 * sweep at the end of Update; until then Find and All pass over it, and so do the lists built on
 * All. Map entries do not move, so a pointer from here holds until its table is swept.
 */
#include "tools/server/play/Tables.h"

#include <algorithm>
#include <limits>

#include "tools/server/Server.h"

namespace server {

Table& Tables::Open(TableSetup setup, TableHost& host) {
    // Some requests carry a table's id in 16 bits.
    int32_t id = 0;
    // Ids run from 1001 to 65535 and then start again, skipping those still in use.
    do {
        id = next_id_;
        next_id_ = id == std::numeric_limits<uint16_t>::max() ? kFirstId : id + 1;
    } while (tables_.contains(id));
    return tables_.try_emplace(id, server_, id, std::move(setup), host).first->second;
}

Table* Tables::Find(int32_t id) {
    const auto found = tables_.find(id);
    return found == tables_.end() || found->second.CurrentPhase() == Table::Phase::Closed ? nullptr : &found->second;
}

std::vector<Table*> Tables::All() {
    std::vector<Table*> open;
    for (auto& [id, table] : tables_) {
        if (table.CurrentPhase() != Table::Phase::Closed) open.push_back(&table);
    }
    return open;
}

std::vector<Table*> Tables::ShownTo(const Account& player) {
    std::vector<Table*> tables = All();
    std::erase_if(tables, [&](Table* table) { return !table->Shows(player); });
    return tables;
}

std::vector<Table*> Tables::SeatedAt(const Account& player) {
    std::vector<Table*> tables = All();
    std::erase_if(tables, [&](Table* table) { return !table->SeatOf(player) || table->SeatOf(player)->gone; });
    return tables;
}

bool Tables::CheckRoomFor(const Account& player, Table* table) {
    // A table already on screen takes up no further place.
    if ((table && table->Shows(player)) || ShownTo(player).size() < kMaxTablesPerPlayer) return true;
    server_.Notify(player, "TooManyTables");
    return false;
}

void Tables::SendOwnTables(const Account& player) {
    OwnTablesBody list;
    for (const Table* table : ShownTo(player)) list.items.push_back(table->Id());
    server_.Send(player, list);
}

void Tables::Update() {
    for (auto& [id, table] : tables_) {
        table.Update();
        if (table.Setup().permanent || !table.Spectators().empty()) continue;
        // This is also true of a table with no seats taken, so an empty one closes too.
        if (std::ranges::all_of(table.Seats(), [](const Seat* seat) { return seat->player->IsHouse(); })) table.Close();
    }
    // Erasing inside the loop above would invalidate its iterator.
    std::erase_if(tables_, [](const auto& entry) { return entry.second.CurrentPhase() == Table::Phase::Closed; });
}

}  // namespace server

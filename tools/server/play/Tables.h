#pragma once

#include <map>
#include <vector>

#include "tools/server/play/Table.h"

namespace server {

constexpr size_t kMaxTablesPerPlayer = 4;

/// All open tables. Keep a table's id, not its address, from one step to the next.
class Tables {
public:
    explicit Tables(Server& server) : server_(server) {}

    /// The host must outlive the table.
    Table& Open(TableSetup setup, TableHost& host);
    Table* Find(int32_t id);
    /// By id.
    std::vector<Table*> All();
    /// Those that the player's client shows, seated or watching.
    std::vector<Table*> ShownTo(const Account& player);
    /// Those at which the player, real or house, has a seat and has not left.
    std::vector<Table*> SeatedAt(const Account& player);

    /// Whether the player may have this table, or with null a new one, on screen. If not, he is told why.
    bool CheckRoomFor(const Account& player, Table* table);
    void SendOwnTables(const Account& player);

    void Update();

private:
    static constexpr int32_t kFirstId = 1001;

    Server& server_;
    std::map<int32_t, Table> tables_;
    int32_t next_id_ = kFirstId;
};

}  // namespace server

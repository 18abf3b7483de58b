#pragma once

// What is there on the first day, so that no screen is empty.

#include <string>
#include <vector>

#include "tools/server/Server.h"

namespace server {

constexpr int64_t kStartingCoins = 50'000;

/// Does nothing when the store already holds accounts.
void CreateHousePlayers(Server& server);

std::vector<Account*> HousePlayers(Server& server);

/// One of the least busy house players, and never one who sits at `table`.
Account& PickHousePlayer(Server& server, Table* table = nullptr);

/// Gives an account its role, with a newcomer's coins, items, friends and mail.
void CreateRole(Server& server, Account& player, std::string nickname, int32_t icon, bool male);

}  // namespace server

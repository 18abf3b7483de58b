#pragma once

#include "config/records/RewardRecords.h"

namespace server {

class Server;
struct Account;

/// Counts one step towards every task of the kind. `place` is the one reached in a tournament.
void AdvanceTasks(Server& server, Account& player, TaskKind kind, int place = 0);

}  // namespace server

#pragma once

// Tables at which chips are bought with coins and turn back into coins: levels, VIP tables and friend rooms.

#include "tools/server/Server.h"

namespace server {

/// The stakes of a row of Table.csv.
TableSetup SetupOfLevel(const CZnBoardItm& level);

/// Seat somebody in the same step, or make it permanent: a table without real players closes.
Table& OpenCashTable(Server& server, TableSetup setup);

/// Seats up to `count` more house players.
void SeatHousePlayers(Table& table, int count);

/// Whether JoinCashTable would find a seat: a free one, or one that a house player can give up.
bool HasSeatFor(Table& table);

/// Buys the player in, or tells him why not. At a full table a house player makes way: at once between hands,
/// else after the hand, which the player watches meanwhile.
void JoinCashTable(Table& table, Account& player);

/// Lets the player watch a table of any kind, or tells him why not.
void WatchTable(Table& table, Account& player);

/// Gives a few coins, a few times a day, to a player who cannot afford the lowest level.
void SupplyIfBroke(Server& server, Account& player);

}  // namespace server

#pragma once

// Sitting down and playing, by touch.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/rules/Row.h"
#include "model/rules/SeatId.h"
#include "tools/drive/Driver.h"

class CZunLyrSeat;
class CZunLyrTable;
class CZunTableMng;

namespace server {
class Table;
}

namespace drive {

// What is on screen. These throw a Failure when no table is.

CZunTableMng& TableManager();
/// The table that shows.
CZunLyrTable& ActiveTable();
CZunLyrSeat& SeatAt(CZnSeatId seat = CZnSeatId::Bottom);
/// The server's side of the table that shows.
server::Table& ServerTable(Driver& game);
/// Such as "As Ks 7d".
std::string CardsText(std::span<const CZnCard> cards);
/// The cards that lie face up in a row of a seat; kHandRow gives the own hand.
std::string CardsIn(RowId row, CZnSeatId seat = CZnSeatId::Bottom);

// Sitting down and getting up.

/// Waits until a table takes touches.
void AwaitTable(Driver& game);
/// From the hall, by quick start.
void JoinTable(Driver& game);
/// Opens a further standard table from the top bar.
void AddTable(Driver& game);
/// Has the server seat house players at a new table, and show it to the player.
server::Table& WatchHouseTable(Driver& game, int housePlayers = 3);
/// Has the server seat the player at a table that only looks like a tournament's: it does not deal.
server::Table& SitAtTournamentTable(Driver& game);
/// Lets that table deal its hands, or holds its next one back.
void LetTournamentDeal(Driver& game, bool deals);
/// Has that table deal a foul which costs all chips, and plays the hand.
void PlayBrokeAtTournamentTable(Driver& game);
/// The same, and awaits the offer to buy again.
void GoBrokeAtTournamentTable(Driver& game);
/// Sends that table into a break with an open add-on window.
void BeginBreak(Driver& game, int seconds);
/// Opens the table's menu and taps an entry, such as "btnSetHall".
void TapTableMenu(Driver& game, std::string_view picture);

// Playing. Cards are written as "As", "Td" or "9c".

/// Waits until the own cards of a deal can be moved.
void AwaitOwnTurn(Driver& game);
/// Where a card of the own seat lies, and the middle of a slot of an own row.
engine::Point PointOfCard(std::string_view card);
engine::Point PointOfSlot(RowId row, int index);
/// Drags a card to the first free slot of a row.
void DragCard(Driver& game, std::string_view card, RowId row);
/// Taps "确 定" and waits for the reveal.
void SubmitCards(Driver& game);

/// The cards that go to the top, the middle and the bottom row, such as {"Qs Qh", "", "2c"}.
using Arrangement = std::array<std::string_view, 3>;
/// Awaits the turn, drags the cards and submits. The first five cards begin in the bottom row.
void PlayStreet(Driver& game, const Arrangement& rows);
/// Awaits the turn, and submits what auto-place does.
void PlayStreet(Driver& game);
/// Waits until the round's result has come; its effects are then beginning.
void AwaitRoundOver(Driver& game);
/// Plays five streets so, and awaits the round's end: with stacked cards the first five lie at the bottom, and the
/// two highest of each further three fill the middle row and then the top.
void PlayHand(Driver& game);

}  // namespace drive

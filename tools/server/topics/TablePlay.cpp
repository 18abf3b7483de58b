// What a player does at a table.

#include "tools/server/Server.h"

namespace server {
namespace {

// The table may be null, so callers can pass the result of a lookup straight in. A seat marked as
// gone counts as none, which keeps a player who has left from acting on it.
Seat* OwnSeat(Table* table, const Account& player) {
    Seat* seat = table ? table->SeatOf(player) : nullptr;
    return seat && !seat->gone ? seat : nullptr;
}

/// A negative index turns into a huge one, which the hand refuses.
Placement ReadPlacement(const CZnPickArg& pick) {
    Placement placement;
    for (const CardPlacement& entry : pick.placements) {
        // An entry with row 0 names no row and is dropped, so the result can be shorter than the
        // list in the message.
        if (entry.rowId == 0) continue;
        placement.push_back(
            {static_cast<size_t>(entry.handIndex), RowId{entry.rowId}, static_cast<size_t>(entry.slotIndex)});
    }
    return placement;
}

void Pick(Server& server, Account& player, const PickBody& request) {
    Table* table = server.tables.Find(request.tableId);
    if (Seat* seat = OwnSeat(table, player)) table->Submit(*seat, ReadPlacement(request));
}

void PickProvisionally(Server& server, Account& player, const ProvisionalPickBody& request) {
    // Nothing is submitted here, unlike in Pick. The draft replaces the one before it and just
    // waits on the seat.
    if (Seat* seat = OwnSeat(server.tables.Find(request.tableId), player)) seat->draft = ReadPlacement(request);
}

/// The player keeps his seats, but what he only watched is closed for him, and his client shows no table.
void StopWatchingAll(Server& server, Account& player) {
    for (Table* table : server.tables.All()) table->StopWatching(player);
    // SeatOf needs no test for null, since SeatedAt has picked the tables by his having a seat
    // there.
    for (Table* table : server.tables.SeatedAt(player)) table->SeatOf(player)->offScreen = true;
}

void OperateSeat(Table& table, Seat& seat, const PlayOpBody& request) {
    // The message carries no wanted state, so the flag is flipped from what the server has now.
    const auto toggle = [&](JoinFlag flag) { table.SetFlag(seat, flag, !seat.Has(flag)); };
    switch (request.op) {
        // The count of idle hands is cleared along with the flag, or the hands he has already
        // missed would still stand against him.
        case PlayOp::CancelAutoPlay: seat.idleHands = 0; return table.SetFlag(seat, JoinFlag::AutoPlay, false);
        case PlayOp::ToggleLeaveAfterRound: return toggle(JoinFlag::LeaveAfterRound);
        case PlayOp::ToggleAutoBuyIn: return toggle(JoinFlag::AutoBuyIn);
        case PlayOp::BuyChips: return table.Host().BuyChips(table, seat, ChipPurchase{request.value});
        case PlayOp::DeclineRebuy:
            // Declining costs the seat only when the chips are gone. With chips left the message
            // has no effect.
            if (seat.chips == 0) table.Leave(*seat.player);
            return;
        default: return;
    }
}

void Operate(Server& server, Account& player, const PlayOpBody& request) {
    // Handled before the lookup, because it concerns all of the player's tables and does not use
    // the table id.
    if (request.op == PlayOp::BackToHall) {
        StopWatchingAll(server, player);
        return server.Notify(player, "BackToHall");
    }
    Table* table = server.tables.Find(request.tableId);
    if (!table || !table->Shows(player)) {
        // A client that missed the end of its table must still be able to close it.
        if (request.op == PlayOp::Leave) server.Send(player, TableClosedBody{request.tableId});
    } else if (request.op == PlayOp::Leave) {
        // Being shown the table is enough for leaving, so a spectator can do it too. That is why
        // this comes before the test for a seat.
        table->Leave(player);
    } else if (Seat* seat = OwnSeat(table, player)) {
        // SitDown from a player who already has a seat ends up here and is ignored, so the branch
        // below sees only those without one.
        OperateSeat(*table, *seat, request);
    } else if (request.op == PlayOp::SitDown) {
        table->Host().SitDown(*table, player);
    }
}

void RefreshTables(Server& server, Account& player) {
    server.tables.SendOwnTables(player);
    for (Table* table : server.tables.ShownTo(player)) table->RefreshFor(player);
}

const Topic kTablePlay("table play", [](Server& server) {
    server.On(Pick);
    server.On(PickProvisionally);
    server.On(Operate);
    server.OnData(DataSet::WakeUp, RefreshTables);
    // A login puts the player in the same state as going back to the hall.
    server.loggedIn.Listen(StopWatchingAll);
});

}  // namespace
}  // namespace server

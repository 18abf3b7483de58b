// Friend rooms: cash tables with a name and perhaps a password. A room's id is its table's.

#include "tools/server/accounts/Secrets.h"
#include "tools/server/base/Text.h"
#include "tools/server/play/CashGame.h"

namespace server {
namespace {

// Keeps friend rooms as ordinary cash tables that are told apart only by a room name that is not
// empty. CreateRoom opens one and announces it to everybody online, SendRooms lists them all, and
// EnterRoom checks the password before it passes the player on to play or watch. Two rooms with
// house players are opened when the topic is set up.
std::vector<Table*> Rooms(Server& server) {
    std::vector<Table*> rooms = server.tables.All();
    std::erase_if(rooms, [](const Table* table) { return table->Setup().roomName.empty(); });
    return rooms;
}

// The client learns whether a password is set, but the hash stays on the server.
CZnRomDT DescribeRoom(Table& room) {
    const TableSetup& setup = room.Setup();
    return {.roomId = room.Id(),
            .playerCount = static_cast<int32_t>(room.Seats().size()),
            .ante = setup.ante,
            .minBuyIn = setup.buyIn,
            .hasPassword = !setup.passwordHash.empty(),
            .name = setup.roomName};
}

/// The client's choice of stakes is not sent, so every room has those of the lowest level.
/// A room stays while the server runs, because no message takes one off a client's list.
Table& OpenRoom(Server& server, std::string_view name, std::string_view digest) {
    TableSetup setup = SetupOfLevel(server.data.boards.begin()->second);
    setup.permanent = true;
    setup.roomName = name;
    // Without a digest the hash stays empty, and that is what marks a room as open to all. Hashing
    // an empty digest would lock it.
    if (!digest.empty()) setup.passwordHash = HashPassword(digest, server.PasswordCost());
    return OpenCashTable(server, std::move(setup));
}

void SendRooms(Server& server, Account& player) {
    RoomsBody list;
    for (Table* room : Rooms(server)) list.items.push_back(DescribeRoom(*room));
    server.Send(player, list);
}

void CreateRoom(Server& server, Account& player, const CreateRoomBody& request) {
    const std::string_view name = request.name.View();
    const std::vector<Table*> rooms = Rooms(server);
    // The limit is what one list message can hold. Rooms are permanent, so once it is reached
    // every further request is refused.
    if (!IsPrintable(name) || rooms.size() >= RoomsBody::kMaxItems) return server.Notify(player, "Refused");
    // Names are compared exactly, so two that differ only in case count as different.
    if (std::ranges::any_of(rooms, [&](const Table* room) { return room->Setup().roomName == name; })) {
        return server.Notify(player, "RoomNameTaken");
    }
    const RoomBody room{DescribeRoom(OpenRoom(server, name, request.passwordDigest.View()))};
    for (const Account* online : server.OnlinePlayers()) server.Send(*online, room);
    server.Notify(player, "RoomCreated");
}

void EnterRoom(Server& server, Account& player, const RoomOpBody& request) {
    Table* room = server.tables.Find(request.roomId);
    if (!room || room->Setup().roomName.empty()) return server.Notify(player, "TableGone");
    const std::string& hash = room->Setup().passwordHash;
    if (!hash.empty() && !PasswordMatches(hash, request.passwordDigest.View())) {
        return server.Notify(player, "WrongRoomPassword");
    }
    // The player is admitted only after the password test and before either call below, as entry
    // to the table rests on it. Any operation other than Watch is taken as a wish to play.
    room->Admit(player);
    if (request.op == RoomOp::Watch) {
        WatchTable(*room, player);
    } else {
        JoinCashTable(*room, player);
    }
}

const Topic kRooms("rooms", [](Server& server) {
    SeatHousePlayers(OpenRoom(server, "新手练习房", {}), 1);
    SeatHousePlayers(OpenRoom(server, "深夜茶馆", {}), 2);
    server.OnData(DataSet::Rooms, SendRooms);
    server.On(CreateRoom);
    server.On(EnterRoom);
});

}  // namespace
}  // namespace server

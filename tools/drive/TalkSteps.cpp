/*
 * Opens the chat drawer and the players' pop-ups by touch, but has the server broadcast chat lines
 * and throws, so that they arrive as if players had sent them. Both broadcasts carry the shown
 * table's id. Throws name their players by the user ids that the client holds for the seats, so
 * the seats involved have to be taken.
 */
#include "tools/drive/TalkSteps.h"

#include "protocol/wire/RelayedMessages.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "tools/drive/TableSteps.h"
#include "tools/server/Player.h"

namespace drive {

server::Account& PlayerAt(Driver& game, CZnSeatId seat) {
    return *game.Server().accounts.Find(SeatAt(seat).UserId());
}

void OpenTableChat(Driver& game) {
    game.TapPicture("btn_Chat_back01");
    // Until the drawer has slid in and it and the table take touches.
    game.Await([] {
        const auto* drawer = ActiveTable().child<CZunLayer>(CZunLyrTable::kTableChat);
        return drawer && !drawer->IsBlocked() && !ActiveTable().IsBlocked();
    });
}

void HearAtTable(Driver& game, const server::Account& speaker, std::string_view text) {
    server::Table& table = ServerTable(game);
    table.Broadcast(TableChatBody{{table.Id(), server::DescribeChat(speaker, text)}});
    game.Wait(0.1f);
}

void OpenPlayerPopup(Driver& game, CZnSeatId seat) {
    // Whatever is not the left seat is tapped at the right one's place, so only the two side seats
    // are meant to be passed.
    game.Tap({seat == CZnSeatId::Left ? 52 : 1082, 350});
    game.AwaitPicture("btnUserInfo");
    game.AwaitAtPace([seat] { return !SeatAt(seat).IsLocked(); }, 0.6f);  // the seat takes no touches for a while
}

void SeeThrow(Driver& game, int32_t itemId, CZnSeatId from, CZnSeatId to) {
    server::Table& table = ServerTable(game);
    table.Broadcast(ThrowItemBody{{table.Id(), SeatAt(from).UserId(), SeatAt(to).UserId(), itemId, 1}});
    game.Wait(0.05f);
}

}  // namespace drive

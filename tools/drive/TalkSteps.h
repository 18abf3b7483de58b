#pragma once

// Chatting and throwing at the table that shows.

#include <string_view>

#include "model/rules/SeatId.h"
#include "tools/drive/Driver.h"

namespace drive {

/// The server's account of whoever sits there.
server::Account& PlayerAt(Driver& game, CZnSeatId seat);

void OpenTableChat(Driver& game);
/// Has the server pass a line of that player's on to the table.
void HearAtTable(Driver& game, const server::Account& speaker, std::string_view text);

/// Taps the avatar at a side seat, and waits for its pop-up.
void OpenPlayerPopup(Driver& game, CZnSeatId seat);
/// Has the server report a throw.
void SeeThrow(Driver& game, int32_t itemId, CZnSeatId from, CZnSeatId to);

}  // namespace drive

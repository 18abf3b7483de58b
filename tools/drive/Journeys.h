#pragma once

// The way from the launch to the hall, which nearly every test and tour begins with.

#include "tools/drive/Driver.h"
#include "tools/server/Player.h"

namespace drive {

/// Waits out the splash and the update, and closes the notice.
void ReachLogin(Driver& game);
void TapLoginButton(Driver& game);

/// The server's account of the player whom the driver logs in. Unless it exists it is made, with a role named
/// kNickname that has done the tutorial and taken today's reward; a test may change it before EnterHall.
server::Account& Me(Driver& game);
inline constexpr std::string_view kNickname = "测试玩家";

/// Logs Me() in and waits until the hall takes touches.
void EnterHall(Driver& game);

}  // namespace drive

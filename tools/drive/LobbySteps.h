#pragma once

// Ways from the hall to its lists and screens.

#include "stage/Screens.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Settling.h"

namespace drive {

inline void OpenStandardTables(Driver& game) {
    game.TapPicture("txtStandard");
    game.Await(StageTag::StandardTables);
}

inline void OpenBloodTables(Driver& game) {
    game.TapPicture("txtBlood");
    game.Await(StageTag::BloodTables);
}

/// Closes a table list and waits until it has gone and the hall takes touches again.
inline void LeaveTableList(Driver& game) {
    const StageTag list = game.Stack().front();
    game.TapPicture("btn_BackNew");
    game.Await([list] { return FindScreen(list) == nullptr; });
    game.Await(StageTag::Hall);
}

/// Turns a list's carousel to its next card.
inline void TurnCarousel(Driver& game) {
    game.Drag({880, 480}, {200, 480});
    AwaitScrollingStopped(game, 0.3f);
}

/// Through the first activity.
inline void OpenFriendRooms(Driver& game) {
    game.TapPicture("down_btm07");
    game.Await(StageTag::Activities);
    game.Tap("立即参与");
    game.Await(StageTag::FriendRooms);
    game.Pace(0.5f);
}

inline void OpenOwnCard(Driver& game) {
    game.Tap({80, 72});
    game.Await(StageTag::PlayerCard);
}

/// The card of the first player of the hall's top list.
inline void OpenRichestPlayersCard(Driver& game) {
    game.Tap({180, 500});
    game.Await(StageTag::PlayerCard);
}

inline void OpenAvatarChoice(Driver& game) {
    OpenOwnCard(game);
    game.Tap({176, 460});
    game.Await(StageTag::AvatarChoice);
}

inline void OpenSettingsMenu(Driver& game) {
    game.TapPicture("down_btm11");
    game.Await(StageTag::SettingsMenu);
    game.Pace(0.4f);
}

/// Brings the last rows of the settings menu into view.
inline void ScrollSettingsMenu(Driver& game) {
    game.Drag({750, 120}, {750, 480});
    AwaitScrollingStopped(game, 1);
}

inline void OpenSystemSettings(Driver& game) {
    OpenSettingsMenu(game);
    game.TapPicture("txt_playset02");
    game.Await(StageTag::SystemSettings);
}

/// Taps the top screen's round back button, and waits until the screen has gone.
inline void CloseDialog(Driver& game) {
    const StageTag screen = game.Stack().front();
    game.TapPicture("btn_BackNew");
    game.Await([screen] { return FindScreen(screen) == nullptr; });
}

}  // namespace drive

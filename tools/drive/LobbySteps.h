#pragma once

// Ways from the hall to its lists and screens.

#include "tools/drive/Driver.h"

namespace drive {

inline void OpenStandardTables(Driver& game) {
    game.TapPicture("txtStandard");
    game.Await(StageTag::StandardTables);
}

inline void OpenBloodTables(Driver& game) {
    game.TapPicture("txtBlood");
    game.Await(StageTag::BloodTables);
}

/// Closes a table list and waits until the hall takes touches again.
inline void LeaveTableList(Driver& game) {
    game.TapPicture("btn_BackNew");
    game.Wait(0.3f);
    game.Await(StageTag::Hall);
}

/// Turns a list's carousel to its next card.
inline void TurnCarousel(Driver& game) {
    game.Drag({800, 480}, {400, 480});
    game.Wait(0.3f);
}

}  // namespace drive

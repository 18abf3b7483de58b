#pragma once

#include "model/flow/Machine.h"
#include "stage/Screens.h"

namespace drive {

/// Ends the game's own flow and leaves an empty stage that takes touches, on which to try the toolkit.
inline void ClearStage() {
    g_stage->Machine().terminate();
    g_stage->PopAllLyr();
    g_stage->Root()->removeChildByTag(StageTag::Splash);
    g_stage->UnlockTouch();
}

/// An empty screen that takes touches at once.
inline CZunLayer* PushBlankScreen() {
    auto* screen = PushScreen<CZunLayer>(StageTag::Tasks);
    screen->SetBlocked(false);
    return screen;
}

}  // namespace drive

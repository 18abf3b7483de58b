#pragma once

#include <utility>

#include "stage/Stage.h"

/// The screen of that class under the tag, or null. It may be in its exit animation.
template <class T = CZunLayer>
T* FindScreen(StageTag tag) {
    return g_stage ? g_stage->GetLayer<T>(tag) : nullptr;
}

/// As FindScreen, but not a screen that is closing.
template <class T = CZunLayer>
T* FindOpenScreen(StageTag tag) {
    T* screen = FindScreen<T>(tag);
    return screen && !screen->IsClosing() && g_stage->Root()->IsStacked(screen) ? screen : nullptr;
}

/// Constructs a screen from the arguments, runs its init and pushes it. Null when init fails.
template <class T, class... Args>
T* PushScreen(StageTag tag, Args&&... args) {
    T* screen = engine::create<T>(std::forward<Args>(args)...);
    if (screen) g_stage->PushLayer(screen, tag);
    return screen;
}

/// Brings the open screen to the top, or else pushes a new one. Most screens' `create` is just this.
template <class T, class... Args>
T* OpenScreen(StageTag tag, Args&&... args) {
    T* screen = FindOpenScreen<T>(tag);
    if (!screen) return PushScreen<T>(tag, std::forward<Args>(args)...);
    g_stage->PutOnTop(screen);
    return screen;
}

/// As OpenScreen, but an open screen stays where it is.
template <class T, class... Args>
T* KeepOrPushScreen(StageTag tag, Args&&... args) {
    T* screen = FindOpenScreen<T>(tag);
    return screen ? screen : PushScreen<T>(tag, std::forward<Args>(args)...);
}

#pragma once

#include "GavoCtrl/Engine.h"

inline constexpr float kSmallAvatarSide = 70;

/// A player's picture in its ring, as lists and chats show it; grey for a player who is away. It is anchored at its
/// lower-left corner. An id without a picture gives the empty ring.
Node* SmallAvatar(int iconId, bool online = true);

#pragma once

// How the bottom bar and the profile screens draw the own player.

#include "GavoCtrl/helpers/Digits.h"
#include "GavoUtil/text/Numbers.h"
#include "model/player/Player.h"

/// Refills a row of digits with the player's coins or beans.
inline void ShowOwnAmount(Node* counter, CZnVType kind) {
    AddNumImg(counter, DigitStyle::Coins, GavoNumTransfer3(g_pSelf->GetINT64(kind)));
}

inline std::string AvatarOrDefault(const std::string& file) {
    return file.empty() ? "ImgIcon/bkgIconCircle01.png" : file;
}

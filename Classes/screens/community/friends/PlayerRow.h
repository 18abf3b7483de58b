#pragma once

#include <string_view>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"

/// What a row of the friend list and one of the search results have in common.
struct PlayerRow {
    int accountId = 0;
    int iconId = 0;
    bool online = true;
    std::string_view selectedGround;
    float buttonX = 0;
    float width = 334;
    CZunCell::Handler onTouch;
    CZunButton::Handler onButton;
};

/// With its avatar and its operation button. The row's user value is the account id.
CZunCell* MakePlayerRow(const PlayerRow& player);

#pragma once

#include "GavoCtrl/Engine.h"
#include "model/history/History.h"

/// The table as it stood at the end of a round, at the design size.
Sprite* DrawRound(const RoundHistory& round);

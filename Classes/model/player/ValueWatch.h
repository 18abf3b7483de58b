#pragma once

// Who is told when the server changes one of the own player's values.

#include <functional>

#include "model/rules/PlayerEnums.h"

using ValueCallback = std::function<void(CZnVType kind, int64_t value)>;

/// A kind has one callback; a later one replaces it.
void RegZunPropDTProc(CZnVType kind, ValueCallback callback);
void NtfCallPropDTProc(CZnVType kind, int64_t value);

/// Registers the game's callbacks, which are in model/handlers/ValueCallbacks.cpp.
void RegAllPropDTProc();

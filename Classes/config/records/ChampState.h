#pragma once

#include <cstdint>

enum class ChampState : int32_t {
    NotOpen,
    Registering,
    LateRegistration,
    Running,
    AtBreak,
    Over,
    Unknown,  ///< The client's own: the server has not said.
};

#include "GavoUtil/Clock.h"

#include <atomic>

#include "engine/base/Clock.h"

namespace {

/// Device time minus server time, in seconds.
std::atomic<int32_t> g_TMDif = 0;

}  // namespace

int64_t GetCurTM() {
    return engine::clock::wallSeconds() - g_TMDif;
}

std::tm GetZnTM() {
    return LocalTime(GetCurTM());
}

int GetZnTMSec() {
    return SecondOfDay(GetZnTM());
}

void RefSCTmDif(int64_t serverSeconds) {
    // Unsigned, so that a nonsensical time from the server wraps instead of overflowing.
    g_TMDif = static_cast<int32_t>(static_cast<uint64_t>(engine::clock::wallSeconds()) -
                                   static_cast<uint64_t>(serverSeconds));
}

void ClearSCTmDif() {
    g_TMDif = 0;
}

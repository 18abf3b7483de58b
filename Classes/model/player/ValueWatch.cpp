/*
 * Keeps one callback for each value kind in a file-local map; notifying a kind that has none does
 * nothing.
 */
#include "model/player/ValueWatch.h"

#include <map>

#include "GavoUtil/Lookup.h"

namespace {

std::map<CZnVType, ValueCallback> g_callbacks;

}  // namespace

void RegZunPropDTProc(CZnVType kind, ValueCallback callback) {
    g_callbacks[kind] = std::move(callback);
}

void NtfCallPropDTProc(CZnVType kind, int64_t value) {
    if (const ValueCallback* callback = FindIn(g_callbacks, kind)) (*callback)(kind, value);
}

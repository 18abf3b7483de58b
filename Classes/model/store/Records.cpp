/*
 * Finds out what a mail has attached, by coins or by filled item slots, and looks up a bag item's
 * configuration row.
 */
#include "model/store/Records.h"

#include "config/Lookups.h"

bool CZnMailDB::HasAttach() const {
    return coins > 0 || HasItem(0) || HasItem(1) || HasItem(2);
}

std::optional<size_t> CZnMailDB::GetEmpty() const {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!HasItem(slot)) return slot;
    }
    return std::nullopt;
}

const CZnItmInI* CZnBagDB::GetItmCfg() const {
    return GetItmInI(itemId);
}

// The store's life, the bag and the lobby's lists.

#include "model/store/DataStore.h"

#include "GavoUtil/Lookup.h"
#include "config/Lookups.h"
#include "config/TableMng.h"

// Both pointers are null until create and again after destroy.
std::unique_ptr<CZunDTMng> g_pDTMng;
std::unique_ptr<CZnViewDT> g_ViewDT;

namespace {

/// The first entry whose item is configured and passes the test.
template <class Test>
CZnBagDB* FindInBag(std::map<int32_t, CZnBagDB>& bag, const Test& test) {
    // Goes by ascending bag key, so the lowest key wins among several matches. The result points
    // into the map and dies with its entry.
    for (auto& [key, entry] : bag) {
        const CZnItmInI* item = entry.GetItmCfg();
        // An entry without a configuration is skipped, so even GetBagByID does not find it by its
        // id.
        if (item && test(entry, *item)) return &entry;
    }
    return nullptr;
}

}  // namespace

void CZunDTMng::create() {
    if (g_pDTMng) return;
    g_ViewDT = std::make_unique<CZnViewDT>();
    g_pDTMng = std::make_unique<CZunDTMng>();
}

void CZunDTMng::destroy() {
    // The history lives in the store, so it must be saved before the reset. A second call finds
    // null and does nothing.
    if (g_pDTMng) g_pDTMng->SaveTableHis();
    g_pDTMng.reset();
    g_ViewDT.reset();
}

// Chat, `history` and `vipTables` stay. Clearing the changed flag means that unsaved history has
// to be saved before this call.
void CZunDTMng::ClearMng() {
    mails.clear();
    friends.clear();
    lastInvitationTime.reset();
    bag.clear();
    goods.clear();
    address = {};
    rooms.clear();
    playersPerLevel.clear();
    top_lists_.clear();
    runningTables.clear();
    champ_rankings_.clear();
    history_changed_ = false;
    // Empties the table levels as well; TryReloadBoardInI is there to fill them again.
    if (g_TableMng) g_TableMng->boards.clear();
}

CZnBagDB* CZunDTMng::GetBagDB(int32_t bagKey) {
    return FindIn(bag, bagKey);
}

CZnBagDB* CZunDTMng::GetBagByID(int32_t itemId) {
    return FindInBag(bag, [&](const CZnBagDB& entry, const CZnItmInI&) { return entry.itemId == itemId; });
}

CZnBagDB* CZunDTMng::GetBagByType(CZnItmT type) {
    return FindInBag(bag, [&](const CZnBagDB&, const CZnItmInI& item) { return item.type == type; });
}

CZnRomInf* CZunDTMng::GetRom(int32_t roomId) {
    return FindIn(rooms, roomId);
}

bool CZunDTMng::HasRoom(std::string_view name) const {
    return std::ranges::any_of(rooms, [&](const auto& room) { return room.second.name == name; });
}

CZnTrtTbl* CZunDTMng::GetOneTreat(CZnBrdType type, int32_t tableId) {
    // Looking up the list first, rather than indexing, avoids creating an empty one for an unknown
    // type.
    VipTables* tables = FindIn(vipTables, type);
    return tables ? FindIn(*tables, tableId) : nullptr;
}

// Hands out a copy, so changes to it do not reach the store.
VipTables CZunDTMng::GetTableObjDTOf(CZnBrdType type) const {
    return ValueOr(vipTables, type);
}

int32_t CZunDTMng::GetPlyCountOfTable(int32_t levelId) const {
    return ValueOr(playersPerLevel, levelId);
}

const CZnBoardItm* CZunDTMng::GetBoardInI(int32_t levelId) const {
    return FindIn(GetBoardMap(), levelId);
}

// The levels are copies and outlive a ClearMng.
std::vector<CZnBoardItm> CZunDTMng::GetBoardInIOf(CZnBrdType type) const {
    std::vector<CZnBoardItm> levels;
    for (const auto& [id, level] : GetBoardMap()) {
        if (level.treat == type) levels.push_back(level);
    }
    return levels;
}

void CZunDTMng::TryReloadBoardInI() {
    // Loads only into an empty map, so repeated calls cost little and levels already loaded are
    // not refreshed.
    if (GetBoardMap().empty()) LoadBoardInI();
}

#include <span>

#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/ServerMessages.h"
#include "screens/lobby/lists/TableList.h"
#include "screens/lobby/profile/AvatarChoice.h"
#include "screens/lobby/rooms/RoomList.h"
#include "screens/table/tournament/list/TournamentList.h"
#include "stage/EventManager.h"
#include "stage/Screens.h"

namespace {

void CopyNetRomToLocal(const CZnRomDT& room) {
    g_pDTMng->rooms[room.roomId] = {.roomId = room.roomId,
                                    .serverValue = room.serverValue,
                                    .playerCount = room.playerCount,
                                    .ante = room.ante,
                                    .minBuyIn = room.minBuyIn,
                                    .serverValues = room.serverValues,
                                    .hasPassword = room.hasPassword > 0,
                                    .name = room.name.Str(),
                                    .serverText = room.serverText.Str()};
}

void StorePlayersPerLevel(std::span<const int32_t> pairs) {
    g_pDTMng->playersPerLevel.clear();
    for (; pairs.size() >= 2; pairs = pairs.subspan(2)) {
        g_pDTMng->playersPerLevel[pairs[0]] = pairs[1];
        EventManager::sharedEventManager()->notifyEventFinished(LevelPlayerCount{pairs[0], pairs[1]});
    }
}

void StoreChampSignCounts(std::span<const int32_t> triples) {
    g_pDTMng->champSignCounts.clear();
    for (; triples.size() >= 3; triples = triples.subspan(3)) {
        g_pDTMng->champSignCounts.emplace(triples[0], ChampSignCount{triples[1], ChampState{triples[2]}});
    }
    if (auto* list = FindScreen<CZunLyrPlayjb>(StageTag::Tournaments)) list->RefSignIcon();
}

}  // namespace

void CZnSCTopDT::Execute() {
    g_pDTMng->CopyTopList(body.type, body.entries);
}

void CZnSCTreat::Execute() {
    VipTables& tables = g_pDTMng->vipTables[body.boardType];
    if (StartsList(body.page)) tables.clear();
    for (const CZnTrtTbl& table : body.tables) tables[table.tableId] = table;
    if (!EndsList(body.page)) return;

    TableList* list = nullptr;
    if (body.boardType == CZnBrdType::StandardVip) list = FindScreen<TableList>(StageTag::StandardTables);
    if (body.boardType == CZnBrdType::BloodVip) list = FindScreen<TableList>(StageTag::BloodTables);
    if (list) list->RefLayerGB();
}

void CZnSCRoomA::Execute() {
    for (const CZnRomDT& room : body.items) CopyNetRomToLocal(room);
    RecvRomMsg();
}

void CZnSCRoom::Execute() {
    CopyNetRomToLocal(body);
    RecvRomMsg();
}

void CZnSCIntAry::Execute() {
    switch (body.kind) {
        case IntArrayKind::OwnedIcons:
            g_pSelf->ownedIcons = body.values;
            if (auto* choice = CZunLyrSelIcon::Find()) choice->FlushIcon();
            break;
        case IntArrayKind::PlayersPerLevel: StorePlayersPerLevel(body.values); break;
        case IntArrayKind::OwnedCardBacks: g_pSelf->ownedCardBacks = body.values; break;
        case IntArrayKind::OwnedCardFaces: g_pSelf->ownedCardFaces = body.values; break;
        case IntArrayKind::ChampSignCounts: StoreChampSignCounts(body.values); break;
    }
}

void CZnSCMyJn::Execute() {
    EventManager::sharedEventManager()->notifyEventFinished(SeatedTables{&body.tables});
}

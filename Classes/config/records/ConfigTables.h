#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/records/AddressRecords.h"
#include "config/records/BoardItem.h"
#include "config/records/ChampItem.h"
#include "config/records/HelpRecords.h"
#include "config/records/RewardRecords.h"
#include "config/records/ShopRecords.h"
#include "config/records/TextRecords.h"

/// The game's content, as TableLoader reads it from the CSV files under "Table/". Maps go by "PID" unless noted.
struct ConfigTables {
    std::vector<std::string> tips;
    std::vector<std::string> blockedNames;
    std::vector<std::string> riskWords;
    std::vector<std::string> quickChat;
    std::map<int, std::string> images;
    std::map<std::string, CZnKeyValue1> keys;
    std::map<std::pair<int, int>, NoticeRow> notices;  ///< By notification id and sub id.

    std::map<int, CZnBoardItm> boards;
    std::map<int, CZnChampItm> champs;
    std::map<int, std::vector<CZnShareProg>> shares;  ///< By a tournament's poolMode.
    std::map<int, std::vector<CZnAnteUp>> anteUps;    ///< By a tournament's anteUp.

    std::map<int, CZnItmInI> items;
    std::map<int, CZnGemExch> coinPacks;
    std::map<int, CScoreItm> scoreItems;
    std::map<int, CZnShopInI> goods;
    std::map<int, CZnIconInI> icons;  ///< By item id.
    std::map<int, CZnIntActItemInI> thrownItems;

    std::map<int, CZnSignIn> signIns;  ///< By day.
    std::map<int, CZnTaskInI> tasks;
    std::map<int, CZnLvlItm> levels;  ///< By level.
    std::map<int, CZnActiveInI> activities;

    std::map<int, CAddrProv> provinces;
    std::map<int, CAddrCity> cities;
    std::map<int, CAddrCounty> counties;

    std::map<int, std::vector<CHelpCrd>> helpHands;  ///< By page.
    std::map<int, CHelpTestCrd> helpTestCards;
    std::map<int, CHelpChengCrd> helpChengCards;
    std::map<int, CHelpBaoCrd> helpBaoCards;
    std::map<int, CHelpBaoCrd2> helpBaoCards2;
};

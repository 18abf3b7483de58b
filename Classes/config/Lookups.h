#pragma once

// Questions to the configuration tables. An unknown key gives null; without tables every key is unknown.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/records/ConfigTables.h"

const CZnItmInI* GetItmInI(int itemId);
/// Not const: the server's progress is kept in the row.
CZnTaskInI* GetTaskInI(int taskId);
const CZnActiveInI* GetActiveIni(int activityId);
const CZnShopInI* GetShopInI(int goodsId);
const CZnIconInI* GetIconInI(int itemId);
const CZnIntActItemInI* GetIntActItemInI(int id);
const CZnLvlItm* GetLvlItm(int level);
const CZnChampItm* GetChampInI(int champId);
const CZnGemExch* GetGemExchCfg(int packId);
const CZnSignIn* GetSignInItm(int day);
const CScoreItm* GetScoreItm(int id);
const CAddrProv* GetAddrProName(int provinceId);
const CZnKeyValue1* GetValueByKey(const std::string& key);
const NoticeRow* GetNtfInI(int noticeId, int subId);

const std::map<int, CZnBoardItm>& GetBoardMap();
const std::map<int, CZnGemExch>& GetGemExchMap();
const std::map<int, CScoreItm>& GetScoreItmMap();
const std::map<int, CZnChampItm>& GetChampInIMap();
const std::map<int, std::vector<CHelpCrd>>& GetHelpCrdMap();
const std::map<int, CHelpTestCrd>& GetHelpTestCrdMap();
const std::map<int, CHelpChengCrd>& GetHelpChengCrdMap();
const std::map<int, CHelpBaoCrd>& GetHelpBaoCrdMap();
const std::map<int, CHelpBaoCrd2>& GetHelpBaoCrdMap2();
const std::map<int, CAddrProv>& GetAddrProNameMap();
const std::map<int, CAddrCity>& GetAddrCityMap();
const std::map<int, CAddrCounty>& GetAddrCountyMap();

/// A picture's file name; empty for an unknown id.
std::string GetImgRes(int imageId);

int GetMaxLvl();

/// Whether the share buttons are on offer.
bool IsShowShare();

/// Whether a nickname holds a blocked word.
bool HaveShildWords(std::string_view text);
bool InQuickWords(std::string_view text);

/// Whether a chat line holds a risk word. One that holds a quick-chat phrase always passes.
bool HaveRiskWords(std::string_view text);

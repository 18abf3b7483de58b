/*
 * Answers questions about the loaded configuration. Nearly every function goes through Tables(),
 * which gives g_TableMng or, before create() and after destroy(), a set of empty tables, so
 * lookups find nothing instead of failing. The pointers and references handed out lead into those
 * tables and must not be used after CTableMng::destroy().
 */
#include "config/Lookups.h"

#include <algorithm>

#include "GavoUtil/Log.h"
#include "config/TableMng.h"

namespace {

const ConfigTables& Tables() {
    // Static, since the map functions hand out references into it that must outlive the call.
    static const ConfigTables kNone;
    return g_TableMng ? *g_TableMng : kNone;
}

bool HoldsAny(std::string_view text, const std::vector<std::string>& words) {
    // A word matches anywhere in the text, byte for byte, so case counts. An empty word in the
    // list would match every text.
    return std::ranges::any_of(words, [text](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace

const CZnItmInI* GetItmInI(int itemId) {
    return FindIn(Tables().items, itemId);
}

CZnTaskInI* GetTaskInI(int taskId) {
    // Tables() is const and would not let the row be changed, so this lookup asks g_TableMng
    // itself and has to check for null.
    return g_TableMng ? FindIn(g_TableMng->tasks, taskId) : nullptr;
}

const CZnActiveInI* GetActiveIni(int activityId) {
    return FindIn(Tables().activities, activityId);
}

const CZnShopInI* GetShopInI(int goodsId) {
    return FindIn(Tables().goods, goodsId);
}

const CZnIconInI* GetIconInI(int itemId) {
    return FindIn(Tables().icons, itemId);
}

const CZnIntActItemInI* GetIntActItemInI(int id) {
    return FindIn(Tables().thrownItems, id);
}

const CZnLvlItm* GetLvlItm(int level) {
    return FindIn(Tables().levels, level);
}

const CZnChampItm* GetChampInI(int champId) {
    return FindIn(Tables().champs, champId);
}

const CZnGemExch* GetGemExchCfg(int packId) {
    return FindIn(Tables().coinPacks, packId);
}

const CZnSignIn* GetSignInItm(int day) {
    return FindIn(Tables().signIns, day);
}

const CScoreItm* GetScoreItm(int id) {
    return FindIn(Tables().scoreItems, id);
}

const CAddrProv* GetAddrProName(int provinceId) {
    return FindIn(Tables().provinces, provinceId);
}

const CZnKeyValue1* GetValueByKey(const std::string& key) {
    return FindIn(Tables().keys, key);
}

const NoticeRow* GetNtfInI(int noticeId, int subId) {
    // The key is the pair, so neither number finds a row alone.
    return FindIn(Tables().notices, {noticeId, subId});
}

const std::map<int, CZnBoardItm>& GetBoardMap() {
    // Without tables this and the map functions below return an empty map, so callers can loop
    // without a check.
    return Tables().boards;
}

const std::map<int, CZnGemExch>& GetGemExchMap() {
    return Tables().coinPacks;
}

const std::map<int, CScoreItm>& GetScoreItmMap() {
    return Tables().scoreItems;
}

const std::map<int, CZnChampItm>& GetChampInIMap() {
    return Tables().champs;
}

const std::map<int, std::vector<CHelpCrd>>& GetHelpCrdMap() {
    return Tables().helpHands;
}

const std::map<int, CHelpTestCrd>& GetHelpTestCrdMap() {
    return Tables().helpTestCards;
}

const std::map<int, CHelpChengCrd>& GetHelpChengCrdMap() {
    return Tables().helpChengCards;
}

const std::map<int, CHelpBaoCrd>& GetHelpBaoCrdMap() {
    return Tables().helpBaoCards;
}

const std::map<int, CHelpBaoCrd2>& GetHelpBaoCrdMap2() {
    return Tables().helpBaoCards2;
}

const std::map<int, CAddrProv>& GetAddrProNameMap() {
    return Tables().provinces;
}

const std::map<int, CAddrCity>& GetAddrCityMap() {
    return Tables().cities;
}

const std::map<int, CAddrCounty>& GetAddrCountyMap() {
    return Tables().counties;
}

std::string GetImgRes(int imageId) {
    if (const std::string* name = FindIn(Tables().images, imageId)) return *name;
    ZunPrint(CZnLogLvl::Info, "---> GetImgRes(): NO ID = %d\n", imageId);
    return {};
}

std::string CZnItmInI::GetIcon() const {
    return GetImgRes(icon);
}

int GetMaxLvl() {
    constexpr int kMaxLevelWithoutTable = 100;
    // The map is sorted by level, so its last key is the highest.
    return Tables().levels.empty() ? kMaxLevelWithoutTable : Tables().levels.rbegin()->first;
}

bool IsShowShare() {
    const CZnKeyValue1* open = GetValueByKey("SHARE_OPEN");
    // A missing SHARE_OPEN row counts as closed, as does a number below 1.
    return open && open->number >= 1;
}

bool HaveShildWords(std::string_view text) {
    return HoldsAny(text, Tables().blockedNames);
}

bool InQuickWords(std::string_view text) {
    return HoldsAny(text, Tables().quickChat);
}

bool HaveRiskWords(std::string_view text) {
    // The quick-chat test comes first, so the risk words are searched only when no phrase was
    // found.
    return !InQuickWords(text) && HoldsAny(text, Tables().riskWords);
}

/*
 * Owns the one set of configuration tables, fills it through a TableLoader and picks tournaments
 * from it. g_owner holds the object and g_TableMng is the pointer others read; create() and
 * destroy() keep the two in step. After create(), load_tables() runs once, until clear_load() or
 * destroy() releases g_load_lock.
 */
#include "config/TableMng.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "GavoUtil/Clock.h"
#include "GavoUtil/FileData.h"
#include "GavoUtil/Log.h"
#include "config/records/TableLoader.h"

CTableMng* g_TableMng = nullptr;

namespace {

std::unique_ptr<CTableMng> g_owner;
bool g_load_lock = false;

TableLoader LoaderOf(ConfigTables& tables) {
    return {tables, ZunGetFileData, [](TableLoader::ReportTo where, const std::string& problem) {
                if (where == TableLoader::ReportTo::Log) {
                    // The text goes in as an argument, since a "%" in it would otherwise be read
                    // as a format.
                    ZunPrint(CZnLogLvl::Info, "%s", problem.c_str());
                } else {
                    std::fputs(problem.c_str(), stdout);
                }
            }};
}

}  // namespace

void CTableMng::create() {
    if (!g_owner) g_owner = std::make_unique<CTableMng>();
    g_TableMng = g_owner.get();
}

void CTableMng::destroy() {
    // The pointer goes null before the object is freed, so no lookup is left with a dangling one.
    g_TableMng = nullptr;
    g_owner.reset();
    clear_load();
}

CTableMng* CTableMng::GetMng() {
    return g_TableMng;
}

void CTableMng::load_tables() {
    // The lock is set before loading starts, so a call from within the load does nothing.
    if (!std::exchange(g_load_lock, true)) LoaderOf(*this).LoadAll(GetZnTM());
}

const CZnAnteUp* CTableMng::GetAnteUp(int anteUpId, int step) const {
    const auto* steps = GetAnteUp(anteUpId);
    return steps && step >= 0 && step < std::ssize(*steps) ? &(*steps)[static_cast<size_t>(step)] : nullptr;
}

ChampList CTableMng::GetChmpOnWeek(int group) const {
    ChampList list;
    for (const auto& [id, champ] : champs) {
        if (champ.group == group) list.push_back(&champ);
    }
    // Stable, so tournaments that compare equal stay in id order.
    std::ranges::stable_sort(list, CSortChmpB{});
    return list;
}

ChampList CTableMng::GetChmpOnWeek(int group, int weekday) const {
    // Weekday 7 finds the rows stored under 0.
    if (weekday >= kDaysPerWeek) weekday = 0;
    ChampList list = GetChmpOnWeek(group);
    std::erase_if(list, [weekday](const CZnChampItm* champ) { return champ->week != weekday; });
    return list;
}

void CTableMng::RemoveChmpUpper(int secondOfDay, ChampList& list) {
    // A tournament that starts exactly at secondOfDay stays.
    std::erase_if(list, [secondOfDay](const CZnChampItm* champ) { return champ->startSecond > secondOfDay; });
}

void clear_load() {
    g_load_lock = false;
}

void LoadBoardInI() {
    // This neither checks nor sets the load lock, so it also works after load_tables().
    if (g_TableMng) LoaderOf(*g_TableMng).LoadBoardInI();
}

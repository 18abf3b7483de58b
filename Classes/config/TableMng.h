#pragma once

#include <vector>

#include "config/records/ConfigTables.h"

/// Tournaments in the order of a list. They point into the tables.
using ChampList = std::vector<const CZnChampItm*>;

/// The game's one set of configuration tables. Lookups by id are in config/Lookups.h. Main thread only.
class CTableMng : public ConfigTables {
public:
    static void create();
    static void destroy();
    static CTableMng* GetMng();

    /// Loads everything, once: until clear_load() further calls do nothing.
    void load_tables();

    /// Drops what belongs to one login.
    void ClearSome() { tips.clear(); }

    /// One step of an ante schedule, or null.
    const CZnAnteUp* GetAnteUp(int anteUpId, int step) const;

    // A whole ante schedule or table of prize shares; null for an unknown id.
    const std::vector<CZnAnteUp>* GetAnteUp(int anteUpId) const { return FindIn(anteUps, anteUpId); }
    const std::vector<CZnShareProg>* GetShared(int shareId) const { return FindIn(shares, shareId); }

    /// A group's tournaments by starting time, of the whole week or of one weekday.
    ChampList GetChmpOnWeek(int group) const;
    ChampList GetChmpOnWeek(int group, int weekday) const;

    /// Drops the tournaments that start later in their day than the given second.
    static void RemoveChmpUpper(int secondOfDay, ChampList& list);

    // These two ask the model, and are defined in model/handlers/ChampSchedule.cpp.

    /// Takes the closed tournaments out of the list and returns them.
    static ChampList RemoveChmpLower(ChampList& list);

    /// The list as the player sees it: running, signed up for, still to come, past.
    static ChampList RemoveAllRule(const ChampList& list);
};

extern CTableMng* g_TableMng;

/// Lets the next load_tables() load again.
void clear_load();

/// Loads the table levels alone.
void LoadBoardInI();

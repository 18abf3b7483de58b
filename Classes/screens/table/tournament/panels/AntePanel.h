#pragma once

#include "config/records/ChampItem.h"
#include "screens/table/tournament/panels/ListPanel.h"

/// How the ante rises: one row for each level.
class CZunLyAnte final : public ListPanel {
public:
    CZunLyAnte() : ListPanel({{"级别", 100}, {"底注", 425}, {"升底时间", 720}}) {}
    static CZunLyAnte* create() { return engine::create<CZunLyAnte>(); }

    void InitChampAnte(const CZnChampItm& champ);

private:
    void AddLevel(int level, const CZnAnteUp& step, bool addOn);
};

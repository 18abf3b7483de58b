#pragma once

#include <span>

#include "config/records/ChampItem.h"
#include "screens/table/tournament/panels/ListPanel.h"

struct CChmpRnkA;

/// What each place wins.
class CZunLyrBonus final : public ListPanel {
public:
    CZunLyrBonus() : ListPanel({{"名次", 100}, {"实物奖励", 400}, {"游戏币奖励", 690}}) {}
    static CZunLyrBonus* create() { return engine::create<CZunLyrBonus>(); }

    void InitBonusList(const CZnChampItm& champ);

    /// Adds ranking entries as rows of plain text. No screen uses it; it is in Spares.cpp.
    void AddToRankView(std::span<const CChmpRnkA> entries);

private:
    void AddPrize(int place, int itemId, int coins);
};

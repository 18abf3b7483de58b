#pragma once

#include "screens/table/tournament/panels/ListPanel.h"

struct CChmpRnkA;

/// A tournament's ranking, with the own place in a band above it.
class CZunLyrRank final : public ListPanel {
public:
    /// With `polls`, a panel that was opened from a table asks again every minute.
    CZunLyrRank(bool fromTable, bool polls)
        : ListPanel({{"排名", 100}, {"玩家", 425}, {"记分牌", 715}}), from_table_(fromTable), polls_(polls) {}
    static CZunLyrRank* create(bool fromTable, bool polls) { return engine::create<CZunLyrRank>(fromTable, polls); }

    void ReqRankData(int champId);
    /// Rebuilds the list from the data store.
    void InitRankList(int champId);

    void RefDynamicValue() override { InitRankList(champ_id_); }
    void RefMine() override;

private:
    enum Child { kOwnBand = 10009 };

    void AddToRankView(const CChmpRnkA& entry, const CChmpRnkA& firstOfRank);
    void RefMyRank(const CChmpRnkA& own, const CChmpRnkA& firstOfRank);
    void RefUpdateRank();

    const bool from_table_;
    const bool polls_;
    int champ_id_ = 0;
};

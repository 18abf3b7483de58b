#pragma once

#include <set>

#include "protocol/wire/AccountRequests.h"
#include "protocol/wire/LobbyMessages.h"
#include "stage/PopupLayer.h"

class CZunCell;
class CZunView;
class TabStrip;

/// The screen's tabs.
enum class CRankTag { Wealth = 2000, Level, BestHand };

/// The three rankings, with the own row above the one on show. A list that the data store lacks is asked for once.
class CZunLyrRankList final : public PopupLayer {
public:
    static CZunLyrRankList* create(CRankTag tab);

    /// An unknown tab does nothing.
    void ShowLayer(CRankTag tab);
    /// The answer has had its time.
    void RefMine() override;

private:
    enum Child { kOwnRow = 2003, kOwnPlace };

    bool init() override;
    void AddShareButton();

    void OnFortBtnEvn() { ShowRanking(CZnTopType::Wealth); }
    void OnLargBtnEvn() { ShowRanking(CZnTopType::Level); }
    void OnRingBtnEvn() { ShowRanking(CZnTopType::BestHand); }
    void ShowRanking(CZnTopType list);

    void RebuildList();
    void InitRichList() { BuildList(DataSet::WealthRanks); }
    void InitLevelList() { BuildList(DataSet::LevelRanks); }
    void InitCrdList() { BuildList(DataSet::BestHandRanks); }
    /// Lists the ranking on show, or else sends its request.
    void BuildList(DataSet request);
    void RefMyRank();
    int GetMyRank() const;

    void OnClickViewItem(CZunCell* row);
    void OnClickShare();
    static void OnClickSelf();
    static void OnClickLook(int accountId);

    CZnTopType shown_ = CZnTopType::Wealth;
    std::set<DataSet> requested_;
    TabStrip* tabs_ = nullptr;
    CZunView* list_ = nullptr;
    CZunButton* own_look_ = nullptr;
};

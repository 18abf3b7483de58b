#pragma once

#include <set>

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
    void OnTabChosen(CRankTag tab);
    void BuildList();
    int GetMyRank() const;

    void OnClickViewItem(CZunCell* row);
    void OnClickShare();
    static void OnClickSelf();
    static void OnClickLook(int accountId);

    CRankTag tab_ = CRankTag::Wealth;
    std::set<CRankTag> requested_;
    TabStrip* tabs_ = nullptr;
    CZunView* list_ = nullptr;
    CZunButton* own_look_ = nullptr;
};

#pragma once

#include "stage/PopupLayer.h"

class BalanceLine;
class CZunLyrItem;
class TabStrip;

enum class CStoreTag { Recharge = 9004, Items, Exchange };

/// The store: coin packs for money, items for coins, and the exchange for fantasy beans.
class CZunLyrStore final : public PopupLayer {
public:
    static CZunLyrStore* create(CStoreTag tab = CStoreTag::Recharge);

    void ShowLayer(CStoreTag tab);
    /// Null unless the item tab shows.
    CZunLyrItem* ItemPage() const;

    void RefDynamicValue() override;

private:
    bool init() override;
    void OnClickBack() override;

    void OnClickPayTabEven();
    void OnClickItemEven();
    void OnClickScoreEven();
    void ShowCoinLine();
    void SetPage(CZunLayer* page);

    BalanceLine* coins_ = nullptr;
    TabStrip* tabs_ = nullptr;
    CZunLayer* page_ = nullptr;
};

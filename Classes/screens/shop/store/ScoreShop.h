#pragma once

#include "screens/shop/store/GoodsShop.h"

class BalanceLine;

/// The exchange: goods for fantasy beans. It is a screen of its own that lies over the page area of the store or of
/// the fantasy rewards, which show, hide and remove it.
class CZunLyrScoreItem final : public GoodsShop {
public:
    CZunLyrScoreItem();
    /// Also shows it again when it was hidden.
    static CZunLyrScoreItem* create();
    // Both do nothing when there is no exchange.
    static void Hide();
    static void Remove();

    void NtfExitScene() override { removeFromParent(); }
    void RefAntiReturn() override;

private:
    bool init() override;
    bool IsListed(const CZnItmInI& /*item*/, CZnItmT /*kind*/) const override { return true; }
    void DecorateEntry(CZunButton* entry, const CZnItmInI& item) const override;
    float DescriptionHeight(size_t bytes) const override { return bytes <= 220 ? 140 : bytes <= 340 ? 220 : 300; }
    int QuantityAfterChoosing(bool anotherEntry) const override { return anotherEntry ? 1 : Quantity(); }
    int LargestUncheckedQuantity() const override { return 1; }
    void ReportShortFunds() const override;
    void OnClickShopItem() override;

    BalanceLine* beans_ = nullptr;
};

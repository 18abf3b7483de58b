#pragma once

#include "screens/shop/store/GoodsShop.h"

/// The store's item page: goods for coins.
class CZunLyrItem final : public GoodsShop {
public:
    CZunLyrItem();
    static CZunLyrItem* create() { return engine::create<CZunLyrItem>(); }

    /// Opens the menu of item kinds. The page has no button for it at present.
    static void OnClickShow();

private:
    bool IsListed(const CZnItmInI& item, CZnItmT kind) const override;
    void DecorateEntry(CZunButton* entry, const CZnItmInI& item) const override;
    float DescriptionHeight(size_t bytes) const override { return bytes <= 200 ? 140 : bytes <= 280 ? 220 : 240; }
    int QuantityAfterChoosing(bool /*anotherEntry*/) const override { return 1; }
    int LargestUncheckedQuantity() const override { return 0; }
    void ReportShortFunds() const override;
};

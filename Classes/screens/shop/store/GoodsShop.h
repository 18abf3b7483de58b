#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Choice.h"
#include "config/records/ShopRecords.h"
#include "model/rules/PlayerEnums.h"
#include "screens/shop/store/ShopPage.h"

class CZunText;

/// What the item page and the exchange share: goods on the left; on the right the chosen one's description, the
/// quantity, the total and the buy button.
class GoodsShop : public ShopPage {
public:
    static constexpr int kLargestQuantity = 999;

    /// Lists the goods of a kind, or all for CZnItmT::None, and chooses the first.
    void InitShopCell(CZnItmT kind);
    /// Sets the quantity, as far as the limit and the player's funds allow.
    void UpDateTextCount(int quantity);
    /// Names the kind on the filter's button, in a layout that has one.
    void UpDateTextType(std::string_view label);

protected:
    struct Terms {
        int goodsType;  ///< The "Type" of the rows on sale.
        CZnVType currency;
        std::string_view currencyIcon;
        std::string_view totalAtFirst;
    };

    explicit GoodsShop(Terms terms);
    bool init() override;

    int64_t Funds() const;
    bool CanAfford(int quantity) const { return TotalOf(quantity) <= Funds(); }
    int Quantity() const { return quantity_; }

    virtual bool IsListed(const CZnItmInI& item, CZnItmT kind) const = 0;
    virtual void DecorateEntry(CZunButton* entry, const CZnItmInI& item) const = 0;
    virtual float DescriptionHeight(size_t bytes) const = 0;
    /// The quantity to go on with after a tap on an entry.
    virtual int QuantityAfterChoosing(bool anotherEntry) const = 0;
    /// Quantities up to this one are accepted whatever the funds.
    virtual int LargestUncheckedQuantity() const = 0;
    virtual void ReportShortFunds() const = 0;
    virtual void OnClickShopItem();

private:
    enum Child { kFilterButton = 6 };

    void FullRightScreen();
    void AddQuantityField();
    CZunButton* AddEntry(const CZnShopInI& goods, const CZnItmInI& item, int index);
    void OnClickViewItem(CZunButton* entry);
    void UpDateItemIntro(const CZnShopInI& goods, const CZnItmInI& item);
    void UpDateAllPrice(int64_t total);
    void OnClickAddNum();
    void OnClickCutNum();
    void ShowItemCounter();
    int64_t TotalOf(int quantity) const { return int64_t{price_} * quantity; }

    Terms terms_;
    Choice<CZunButton> chosen_;
    CZunText* title_ = nullptr;
    CZunView* description_ = nullptr;
    CZunText* quantity_text_ = nullptr;
    CZunText* total_text_ = nullptr;
    int goods_id_ = 0;
    int price_ = 0;
    int quantity_ = 1;
};

/*
 * Fills in what GoodsShop leaves open for goods sold for coins: the terms, which kinds are listed,
 * the name on each tile, and the pay prompt when coins run short.
 */
#include "screens/shop/store/ItemShop.h"

#include "screens/Screen.h"
#include "screens/shop/common/BalanceLine.h"
#include "screens/shop/store/KindFilter.h"

CZunLyrItem::CZunLyrItem()
    : GoodsShop({.goodsType = CZnShopInI::kForCoins,
                 .currency = CZnVType::Coins,
                 .currencyIcon = kCoinIcon,
                 .totalAtFirst = "00000000"}) {}

void CZunLyrItem::OnClickShow() {
    CZunLyrItemStoreBtn::create()->setPosition(696, 118);
}

// Two kinds stand for a pair: Effect also lists GemRain, and CardFace also lists CardBack. It
// doesn't work backwards, so asking for CardBack lists backs alone.
bool CZunLyrItem::IsListed(const CZnItmInI& item, CZnItmT kind) const {
    return kind == CZnItmT::None || kind == item.type || (kind == CZnItmT::Effect && item.type == CZnItmT::GemRain) ||
           (kind == CZnItmT::CardFace && item.type == CZnItmT::CardBack);
}

void CZunLyrItem::DecorateEntry(CZunButton* entry, const CZnItmInI& item) const {
    // Standing on its foot, the name lies on our tile's band.
    entry->Add(OutlinedText(item.name, 15, color::kCream, color::kPlumOutline))
        .At(entry->width() / 2, 17, anchor::kBottom)
        .Z(50);
}

void CZunLyrItem::ReportShortFunds() const {
    g_stage->ShowPayMsgBox();
}

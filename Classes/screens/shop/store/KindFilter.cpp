/*
 * Offers one button per item kind and, on a click, has the open shops relist their goods and
 * rename their filter button, then closes. The shops are looked up at the moment of the click, so
 * the menu holds no pointer to them.
 */
#include "screens/shop/store/KindFilter.h"

#include "screens/Screen.h"
#include "screens/shop/store/ItemShop.h"
#include "screens/shop/store/Store.h"

CZunLyrItemStoreBtn* CZunLyrItemStoreBtn::create() {
    return OpenScreen<CZunLyrItemStoreBtn>(StageTag::ShopFilter);
}

bool CZunLyrItemStoreBtn::init() {
    setSize(Add(Picture("SmallImg/bkg_playStore02.png")).CornerAt(0, 0)->size());
    AddEntry("全    部", CZnItmT::None).At(10, 150);
    AddEntry("互动道具", CZnItmT::Effect).At(10, 85);
    AddEntry("头    像", CZnItmT::Head).At(10, 20);
    AddEntry("扑克牌", CZnItmT::CardFace).At(10, 10).Hidden();
    return true;
}

// The click handler keeps the label as a view, so its text must outlive the button; string
// literals do.
Placed<CZunButton> CZunLyrItemStoreBtn::AddEntry(std::string_view label, CZnItmT kind) {
    return Add(Button({140, 45}, "BtnImg/btn_friend01.png", {}, "BtnImg/btn_friend02.png"))
        .Caption(label)
        .OnClick([this, label, kind] { Choose(label, kind); });
}

void CZunLyrItemStoreBtn::Choose(std::string_view label, CZnItmT kind) {
    const auto* store = FindScreen<CZunLyrStore>(StageTag::Store);
    // Either may be null: the store may be closed or showing another page, and the exchange may
    // not be open.
    GoodsShop* const shops[] = {store ? store->ItemPage() : nullptr, FindScreen<GoodsShop>(StageTag::ScoreShop)};
    for (GoodsShop* shop : shops) {
        if (!shop) continue;
        shop->InitShopCell(kind);
        shop->UpDateTextType(label);
    }
    Close();
}

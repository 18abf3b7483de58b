#include "screens/shop/store/ScoreShop.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"
#include "screens/shop/common/BalanceLine.h"

namespace {

// Our tile carries the value on its band, and the picture above it: the light and the stars stand about the picture,
// 20 to 30 points higher than the layout has them, and clear of the value.
constexpr Sparkle kSparkles[] = {{{25, 50}, 0.8f}, {{25, 120}, 0.6f}, {{115, 50}, 0.7f}, {{120, 110}, 0.9f}};

}  // namespace

CZunLyrScoreItem::CZunLyrScoreItem()
    : GoodsShop({.goodsType = CZnShopInI::kForBeans,
                 .currency = CZnVType::FantasyBeans,
                 .currencyIcon = kBeanIcon,
                 .totalAtFirst = "000000"}) {}

CZunLyrScoreItem* CZunLyrScoreItem::create() {
    return Describe(OpenScreen<CZunLyrScoreItem>(StageTag::ScoreShop)).Visible(true);
}

void CZunLyrScoreItem::Hide() {
    if (auto* shop = FindScreen(StageTag::ScoreShop)) shop->setVisible(false);
}

void CZunLyrScoreItem::Remove() {
    g_stage->PopLyrByTag(StageTag::ScoreShop);
}

bool CZunLyrScoreItem::init() {
    setPosition(kShopPageRect.origin);
    beans_ = Add(engine::create<BalanceLine>(kBeanIcon, Funds(), BalanceLine::kBeanLook)).At(5, height() + 17);
    return GoodsShop::init();
}

void CZunLyrScoreItem::DecorateEntry(CZunButton* entry, const CZnItmInI& item) const {
    const float middle = entry->width() / 2;
    entry->Add(Picture("SmallImg/pay_Light.png")).At(middle, 105).Scale(0.7f).Z(5);
    entry->Add(AddNumImg2(item.value, DigitStyle::Count)).At(middle, 19, anchor::kBottom).Scale(0.6f).Z(50);
    AddSparkles(entry, kSparkles, 0.8f);
}

void CZunLyrScoreItem::RefAntiReturn() {
    beans_->ChangeMoneyAction(Funds());
}

void CZunLyrScoreItem::ReportShortFunds() const {
    ShowRedTip("梦幻豆不足");
}

void CZunLyrScoreItem::OnClickShopItem() {
    if (!CanAfford(Quantity())) return ReportShortFunds();
    GoodsShop::OnClickShopItem();
}

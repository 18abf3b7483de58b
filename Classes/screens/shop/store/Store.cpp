/*
 * Runs the store's frame, its coin balance and three tabs. Recharge and items are pages held as
 * children, one at a time; the exchange is a screen of its own laid over the page area, so the
 * store must show, hide and remove it separately. Each tab handler settles the balance line along
 * with the page.
 */
#include "screens/shop/store/Store.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "model/player/Player.h"
#include "screens/Screen.h"
#include "screens/shop/common/BalanceLine.h"
#include "screens/shop/store/ItemShop.h"
#include "screens/shop/store/RechargePage.h"
#include "screens/shop/store/ScoreShop.h"

CZunLyrStore* CZunLyrStore::create(CStoreTag tab) {
    auto* store = OpenScreen<CZunLyrStore>(StageTag::Store);
    store->ShowLayer(tab);
    return store;
}

bool CZunLyrStore::init() {
    AddFrame();
    AddTitle("ImgIcon/store_text.png");
    AddBackButton().Z(20);
    AddWell(this);
    coins_ = Add(engine::create<BalanceLine>(kCoinIcon, g_pSelf->GetINT64(CZnVType::Coins))).At(115, 482).Z(60);
    tabs_ = Add(TabStrip::create({{"充  值", {this, &CZunLyrStore::OnClickPayTabEven}},
                                  {"道  具", {this, &CZunLyrStore::OnClickItemEven}},
                                  {"兑  换", {this, &CZunLyrStore::OnClickScoreEven}}},
                                 {0, 505 - 382, 629 - 382}))
                .At(382, 470)
                .Z(100);
    return true;
}

void CZunLyrStore::ShowLayer(CStoreTag tab) {
    // Tabs count from 0 in the order given to the strip, so the tags must follow that order,
    // starting at Recharge.
    tabs_->Open(static_cast<size_t>(tab) - static_cast<size_t>(CStoreTag::Recharge));
}

CZunLyrItem* CZunLyrStore::ItemPage() const {
    return dynamic_cast<CZunLyrItem*>(page_);
}

void CZunLyrStore::OnClickPayTabEven() {
    // The pay prompt can come from a number typed on the item page, whose keypad is then still up.
    if (ItemPage()) g_stage->PopLyrByTag(StageTag::Keypad);
    ShowCoinLine();
    SetPage(CZunLyrPay::create());
}

void CZunLyrStore::OnClickItemEven() {
    ShowCoinLine();
    // A page already open is kept, and with it the chosen goods and quantity.
    if (!ItemPage()) SetPage(CZunLyrItem::create());
}

void CZunLyrStore::OnClickScoreEven() {
    coins_->setVisible(false);
    SetPage(nullptr);
    CZunLyrScoreItem::create();
}

void CZunLyrStore::ShowCoinLine() {
    CZunLyrScoreItem::Hide();
    // Updates skip the line while it is hidden, so its number may be out of date. It has to be set
    // here, before the line is made visible.
    if (!coins_->isVisible()) coins_->ShowNum(g_pSelf->GetINT64(CZnVType::Coins));
    coins_->setVisible(true);
}

// The old page is removed before its pointer is replaced; null leaves the area empty for the
// exchange.
void CZunLyrStore::SetPage(CZunLayer* page) {
    if (page_) page_->removeFromParent();
    page_ = page;
    if (page) Add(page).At(kShopPageRect.origin).Z(1000);
}

void CZunLyrStore::RefDynamicValue() {
    if (coins_->isVisible()) coins_->ChangeMoneyAction(g_pSelf->GetINT64(CZnVType::Coins));
}

void CZunLyrStore::OnClickBack() {
    // Closing the store alone would not take the exchange along, as it isn't a child of the store.
    CZunLyrScoreItem::Remove();
    Close();
}

/*
 * Gives every store page its size and its list at construction.
 */
#include "screens/shop/store/ShopPage.h"

#include "GavoCtrl/scroll/View.h"

ShopPage::ShopPage(float listWidth) {
    setSize(kShopPageRect.size);
    list_ = Add(CZunView::create({listWidth, height()})).At(0, 3).Z(30);
    SetBlocked(false);
}

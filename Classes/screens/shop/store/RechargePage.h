#pragma once

#include "screens/shop/store/ShopPage.h"

struct CZnGemExch;

/// The store's coin packs. A tap starts the channel's payment; its outcome comes from the game server.
class CZunLyrPay final : public ShopPage {
public:
    CZunLyrPay() : ShopPage(kShopPageRect.size.width) {}
    static CZunLyrPay* create() { return engine::create<CZunLyrPay>(); }

private:
    bool init() override;
    void InitPayCell(const CZnGemExch& pack, int index);
    void OnClickPay(int packId);
};

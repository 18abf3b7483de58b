#pragma once

#include <string_view>

#include "config/records/ShopRecords.h"
#include "stage/PopupLayer.h"

/// A menu that narrows the open shops to one kind of item. No control leads to it at present.
class CZunLyrItemStoreBtn final : public PopupLayer {
public:
    CZunLyrItemStoreBtn() : PopupLayer(kNoPop) {}
    static CZunLyrItemStoreBtn* create();

private:
    bool init() override;
    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }
    Placed<CZunButton> AddEntry(std::string_view label, CZnItmT kind);
    void Choose(std::string_view label, CZnItmT kind);
};

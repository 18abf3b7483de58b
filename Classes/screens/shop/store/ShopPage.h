#pragma once

#include "GavoCtrl/GavoLayer.h"

class CZunView;

/// Where every page of the store stands on the screen.
inline constexpr Rect kShopPageRect{114, 51, 909, 416};

/// A page of the store: it takes touches at once, and has a list at its left edge.
class ShopPage : public CZunLayer {
public:
    void NtfEnterScene() override {}

protected:
    explicit ShopPage(float listWidth);

    CZunView* List() const { return list_; }

private:
    CZunView* list_ = nullptr;
};

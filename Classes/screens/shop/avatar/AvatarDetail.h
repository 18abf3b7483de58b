#pragma once

#include "config/records/ShopRecords.h"
#include "stage/PopupLayer.h"

/// One avatar of the avatar choice, with the button that unlocks it.
class CZunLyrIconDetail final : public PopupLayer {
public:
    enum class Look { Full, Compact };

    CZunLyrIconDetail(CZnIconInI avatar, Look look);
    /// A panel with the name, the description and the price; its button buys at once. It replaces an open detail.
    static CZunLyrIconDetail* create(const CZnIconInI& avatar);
    /// Only the picture; its button asks first. A detail that is open stays as it is.
    static CZunLyrIconDetail* create2(const CZnIconInI& avatar);

    void NtfExitScene() override { removeFromParent(); }

private:
    bool init() override;
    bool touchBegan(const Touch& touch) override;
    void AddPanel();
    void AddBaseInfo();
    void initSimple();
    Placed<CZunButton> AddBuyButton(float fontSize);
    void OnClickBig() const;
    /// The full form's button buys at once; the compact form's asks first.
    void OnClickBuy() const { OnClickSureToBuy(); }
    void OnClickBuy2();
    void OnClickSureToBuy() const;

    const CZnIconInI avatar_;
    const Look look_;
    Sprite* picture_ = nullptr;
    CZunButton* buy_ = nullptr;
};

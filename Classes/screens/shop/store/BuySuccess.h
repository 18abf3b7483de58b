#pragma once

#include <string_view>

#include "screens/shop/common/Celebration.h"

/// Celebrates a coin purchase or an unlocked avatar or card style.
class CZunBuySuccess final : public Celebration {
public:
    /// Shows the coin pack that was bought.
    static CZunBuySuccess* create(int packId);
    /// Shows an image of the image table, or else the card style with that number, 3 to 6.
    static CZunBuySuccess* create2(int imageId, bool withCaption);

private:
    void InitBuySuccess(int packId);
    void InitUnlockSuccess(int imageId, bool withCaption);
    void DelayAddSuccess(std::string_view caption);
};

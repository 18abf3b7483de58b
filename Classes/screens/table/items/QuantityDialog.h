#pragma once

#include "stage/PopupLayer.h"

class CZunText;

/// Asks how many pieces of an interactive item the player wants to buy.
class CZunLyrBuyItemNumber final : public PopupLayer {
public:
    using Handler = Callback<void(int)>;
    static constexpr int kMostPieces = 999;

    CZunLyrBuyItemNumber(int itemId, Handler onConfirm)
        : PopupLayer(kNoPop), item_id_(itemId), on_confirm_(std::move(onConfirm)) {}
    /// The handler gets the quantity, and closes the dialog if it accepts it.
    static CZunLyrBuyItemNumber* create(int itemId, Handler onConfirm);

private:
    bool init() override;
    void AddButtons();
    int64_t PriceOf(int quantity) const;
    void SetQuantity(int quantity);

    /// Takes the keypad's number, cut down to what is allowed and what the player can pay.
    void UpDateGiftNum(int value);
    void OnClickNumAdd();
    void OnClickNumCut();
    void OnClickShowCounter();
    void OnClickOk();

    const int item_id_;
    const Handler on_confirm_;
    int quantity_ = 1;
    CZunText* quantity_text_ = nullptr;
    CZunText* total_text_ = nullptr;
};

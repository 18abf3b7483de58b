#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screens/shop/gift/GiftSlots.h"
#include "stage/PopupLayer.h"

class BalanceLine;
class CZunEditor;
class Stepper;

/// Sends another player up to three gifts, bag items or packed coins, with a short message.
class CZunLyrfndGift final : public PopupLayer {
public:
    explicit CZunLyrfndGift(int friendId) : PopupLayer(0.1f), friend_id_(friendId) {}
    /// A gift screen that is open keeps its friend and its slots.
    static CZunLyrfndGift* create(int friendId);

    void NtfEnterScene() override { SetBlocked(false); }
    void RefDynamicValue() override;

    /// Asks about giving the coin page's amount to the viewed player. No control calls it, and no answer gives.
    void ConfirmCoinGift() const;

private:
    struct SlotView {
        Sprite* frame = nullptr;
        Node* content = nullptr;
    };

    enum Child { kMessage = 1002, kQuantity = 1012 };

    bool init() override;
    void AddSlots();
    void AddMessageField();
    void FullView();
    void AddCoinPage();
    void OnClickProp() { ShowCoinPage(false); }
    void OnClickMoney() { ShowCoinPage(true); }
    void ShowCoinPage(bool shown);

    void OnClickPresent(int bagKey);
    void FullSelectNum(int bagKey);
    void UpDateShowNum(int bagKey, int count);
    void AddGiftIcon(size_t slot, Node* picture, std::string_view name, int count);

    /// The amount on the coin page, which is no part of the gift until it is packed.
    void ShowNum(int amount);
    void OnClickAdd() { StepCoins(1); }
    void OnClickCut() { StepCoins(-1); }
    void StepCoins(int direction);
    void OnClickPack();

    void ResetItem();
    void OnClickGive();

    const int friend_id_;
    GiftSlots slots_;
    std::array<SlotView, GiftSlots::kCount> slot_views_;
    int amount_ = 0;
    BalanceLine* coins_ = nullptr;
    CZunLayer* item_page_ = nullptr;
    CZunLayer* coin_page_ = nullptr;
    Stepper* amount_field_ = nullptr;
    CZunEditor* message_ = nullptr;
};

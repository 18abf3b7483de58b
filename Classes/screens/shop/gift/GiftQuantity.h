#pragma once

#include <utility>

#include "stage/PopupLayer.h"

class Stepper;

/// Asks how many of an item go into the gift. It is a child of the gift screen, and covers it.
class CZunLyrGiftNumber final : public PopupLayer {
public:
    static constexpr int kLargestQuantity = 9999;

    explicit CZunLyrGiftNumber(Callback<void(int)> confirmed) : PopupLayer(kNoPop), confirmed_(std::move(confirmed)) {}

private:
    bool init() override;
    void UpDateGiftNum(int number);
    void OnClickOk();

    Callback<void(int)> confirmed_;
    Stepper* stepper_ = nullptr;
    int number_ = 1;
};

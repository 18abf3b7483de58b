#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Engine.h"

inline constexpr std::string_view kCoinIcon = "ImgIcon/imgIcon1.png";
inline constexpr std::string_view kBeanIcon = "ImgIcon/imgAntiCoin.png";

/// The player's coins or beans in a small pill. It is placed by its lower-left corner.
class BalanceLine final : public Node {
public:
    BalanceLine(std::string_view icon, int64_t amount);

    void ShowNum(int64_t amount);
    /// Spins a reel in the place of each digit for a moment, and then shows the amount.
    void ChangeMoneyAction(int64_t amount);

private:
    Node* NewContent();

    Node* content_ = nullptr;
};

#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Engine.h"

inline constexpr std::string_view kCoinIcon = "ImgIcon/imgIcon1.png";
inline constexpr std::string_view kBeanIcon = "ImgIcon/imgAntiCoin.png";

/// The player's coins or beans in a small pill. It is placed by its lower-left corner.
class BalanceLine final : public Node {
public:
    /// Where the amount and the spinning reels stand in the pill, which differs a little from screen to screen.
    struct Look {
        Point amount;
        Point firstReel;
        float reelStep;
    };
    static constexpr Look kCoinLook{{37, 5}, {45, 13}, 14};
    /// The amount starts at the bean icon's width from the page's edge, which the pill stands 5 from.
    static constexpr Look kBeanLook{{39, 3}, {40, 8}, 14};
    static constexpr Look kGiftLook{{37, 5}, {45, 13}, 16};

    BalanceLine(std::string_view icon, int64_t amount, Look look = kCoinLook);

    void ShowNum(int64_t amount);
    /// Spins a reel in the place of each digit for a moment, and then shows the amount.
    void ChangeMoneyAction(int64_t amount);

private:
    Node* NewContent();

    Look look_;
    Node* content_ = nullptr;
};

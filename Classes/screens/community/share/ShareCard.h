#pragma once

#include <span>
#include <string>
#include <string_view>

#include "GavoCtrl/Engine.h"
#include "model/rules/Card.h"

struct CZnChmpEnd;

/// The centre of one of a hand's thirteen cards, counted from 0, when its rows lie one below the other.
Point PlaceInHand(size_t index, Point topMiddle, Size step);
/// Lays a hand out in small cards, top row first. Those that are missing or empty show their backs.
void AddCardA(Node& parent, std::span<const CZnCard> hand, Point topMiddle);

/// The picture that sums up one achievement: who, when and which place, and then one of the Add functions' contents.
class ShareCard final : public Node {
public:
    static constexpr int kWidth = 902;
    static constexpr int kHeight = 453;

    struct Owner {
        std::string nickname;
        std::string icon;         ///< May be empty.
        bool roundAvatar = true;  ///< Else the picture is shown square under the ring.
    };

    ShareCard(std::string_view background, const Owner& owner);

    /// kUnranked reads "99+".
    void ShowPlace(int place);

    void AddBestHand(int score, std::span<const CZnCard> hand);
    void AddWealth(int64_t coins);
    void AddLevel(int level);
    void AddPrizes(const CZnChmpEnd& result);

private:
    void AddPlate(std::string_view text, Point plate, Point centre);
    void AddAvatar(const Owner& owner);
    void AddCoins(int64_t coins, float y);
    /// "获" and "得", that far to the left and the right of the middle.
    void AddWonWords(float distance, float y);
};

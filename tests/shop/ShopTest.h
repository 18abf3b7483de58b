#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/shop/common/BalanceLine.h"
#include "stage/Screens.h"
#include "tools/drive/ShopSteps.h"
#include "tools/server/Player.h"

using namespace drive;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// The game and its server. A test prepares `me`, and then enters the hall.
class ShopTest : public testing::Test {
protected:
    void SetCoins(int64_t coins) { server::SetValue(game.Server(), me, CZnVType::Coins, coins); }
    void SetBeans(int64_t beans) { server::SetValue(game.Server(), me, CZnVType::FantasyBeans, beans); }

    template <class Body>
    std::vector<Body> Received() {
        return game.Server().controls.Received<Body>();
    }

    /// Until no balance line rolls its reels towards a new value.
    void AwaitBalanceStill() {
        game.Await([] { return !ShowsAnimation("choumad"); });
    }

    /// What the topmost balance line spells in digit pictures, such as "1p2w".
    static std::string Balance() {
        const Node* line = Topmost<BalanceLine>();
        std::map<float, char> signs;
        for (const char sign : std::string_view("0123456789pwy")) {
            for (const Sprite* picture : FindPictures(std::string("ImgNum/N002_") + sign)) {
                for (const Node* above = picture; above; above = above->parent()) {
                    if (above == line) signs[picture->x()] = sign;
                }
            }
        }
        std::string text;
        for (const auto& [x, sign] : signs) text += sign;
        return text;
    }

    /// Whether one label is exactly the text.
    static bool Reads(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }

    Driver game;
    server::Account& me = Me(game);
};

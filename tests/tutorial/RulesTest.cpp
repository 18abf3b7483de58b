#include <gtest/gtest.h>

#include "screens/Screen.h"
#include "screens/tutorial/rules/RulesPanel.h"
#include "screens/tutorial/rules/RulesViewer.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

TEST(Rules, ThePanelFollowsItsTabsAndASwipeAndClosesAtATouchOutside) {
    Driver game;
    ClearStage();
    int tapsBehind = 0;
    PushBlankScreen()->Add(Button(kDesignSize)).OnTap([&] { ++tapsBehind; });
    CZunRule::create();
    game.Await(StageTag::TableRules);
    const auto showsRoyalties = [] { return ShowsPicture("btnJiaFen01") && !ShowsPicture("Cards/one_spade"); };
    const auto showsHands = [] { return ShowsPicture("btnStyle01") && FindPictures("Cards/one_").size() == 50; };
    EXPECT_TRUE(showsRoyalties());

    game.TapPicture("btnStyle");
    game.Await(showsHands, 1);
    game.TapPicture("btnJiaFen");
    game.Await(showsRoyalties, 1);
    game.Drag({340, 300}, {40, 300});
    game.Await(showsHands, 3);
    EXPECT_FALSE(ShowsPicture("btnJiaFen01"));

    game.Tap({800, 300});
    game.Wait(0.4f);
    EXPECT_EQ(FindScreen(StageTag::TableRules), nullptr);
    EXPECT_EQ(tapsBehind, 0);
}

TEST(Rules, TheViewerShowsOnePageAtATimeAndReturnsToItsMenu) {
    Driver game;
    ClearStage();
    CZunLayer* menu = PushBlankScreen();
    int tapsOnTheMenu = 0;
    menu->Add(Button(kDesignSize)).OnTap([&] { ++tapsOnTheMenu; });
    const Weak<CZunLyrHelp> viewer = menu->Add(CZunLyrHelp::create());

    const std::pair<const char*, const char*> pages[] = {
        {"玩法介绍", "wfjs01"}, {"牌型介绍", "pxjs"}, {"牌型加分", "pxjf01"}, {"比赛介绍", "jbs"}, {"比赛介绍", "jbs"}};
    for (const auto& [tab, shown] : pages) {
        game.Tap(tab);
        for (const auto& [other, picture] : pages) {
            EXPECT_EQ(FindPictures(picture).size(), std::string_view(picture) == shown ? 1 : 0) << tab << picture;
        }
    }

    game.TapPicture("btn_BackNew");
    EXPECT_FALSE(viewer);
    EXPECT_EQ(tapsOnTheMenu, 0);
    game.Tap({568, 300});
    EXPECT_EQ(tapsOnTheMenu, 1);
}

}  // namespace
}  // namespace drive

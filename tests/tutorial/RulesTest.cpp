/*
 * Opens the two places that explain the rules, a panel with two tabs and a viewer with its own
 * menu, and moves through their pages. Each test owns its Driver and must enter the hall before it
 * can open either. Pages are told apart by their pictures.
 */
#include <gtest/gtest.h>

#include "stage/Screens.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TutorialSteps.h"

namespace drive {
namespace {

TEST(Rules, ThePanelFollowsItsTabsAndASwipeAndClosesAtATouchOutside) {
    Driver game;
    EnterHall(game);
    OpenRulesPanel(game);
    // Each check also wants the other page's picture gone, so it does not hold while both are in
    // view during a slide.
    const auto showsRoyalties = [] { return ShowsPicture("btnJiaFen01") && !ShowsPicture("bkgRule03"); };
    const auto showsHands = [] { return ShowsPicture("btnStyle01") && !ShowsPicture("bkgRule02"); };
    EXPECT_TRUE(showsRoyalties());

    game.TapPicture("btnStyle");
    game.Await(showsHands, 1);
    EXPECT_GE(FindPictures("Cards/one_").size(), 50);
    game.TapPicture("btnJiaFen");
    game.Await(showsRoyalties, 1);
    game.Drag({340, 300}, {40, 300});
    game.Await(showsHands, 3);
    EXPECT_FALSE(ShowsPicture("btnJiaFen01"));

    game.Tap({800, 300});
    game.Await([] { return FindScreen(StageTag::TableRules) == nullptr; });
}

TEST(Rules, TheViewerShowsOnePageAtATimeAndReturnsToItsMenu) {
    Driver game;
    EnterHall(game);
    OpenRulesViewer(game);

    // The last page is listed twice, so its tab is also tapped while open. Its picture must then
    // still be found once, not twice.
    const std::pair<const char*, const char*> pages[] = {
        {"玩法介绍", "wfjs01"}, {"牌型介绍", "pxjs"}, {"牌型加分", "pxjf01"}, {"比赛介绍", "jbs"}, {"比赛介绍", "jbs"}};
    for (const auto& [tab, shown] : pages) {
        game.Tap(tab);
        game.Tap({750, 300});  // a row of the menu lies under this
        for (const auto& [other, picture] : pages) {
            EXPECT_EQ(FindPictures(picture).size(), std::string_view(picture) == shown ? 1 : 0) << tab << picture;
        }
    }
    EXPECT_EQ(game.Stack().front(), StageTag::SettingsMenu);

    game.TapPicture("btn_BackNew");
    // The first press of the back button leaves only the viewer, the second the menu.
    EXPECT_FALSE(Shows("玩法介绍"));
    EXPECT_EQ(game.Stack().front(), StageTag::SettingsMenu);
    game.TapPicture("btn_BackNew");
    EXPECT_FALSE(game.IsOpen(StageTag::SettingsMenu));
}

}  // namespace
}  // namespace drive

/*
 * Shows the short rules panel and the full rules viewer, page by page. The viewer stop taps each
 * tab and calls ScrollOn between one screenful and the next.
 */
#include "screens/tutorial/rules/RulesViewer.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/Tour.h"
#include "tools/drive/TutorialSteps.h"

namespace drive {
namespace {

const TourStop kPanel("rules-panel", [](Tour& tour) {
    EnterHall(tour);
    OpenRulesPanel(tour);
    tour.Show("royalties");
    tour.TapPicture("btnStyle");
    tour.Wait(0.3f);
    tour.Show("hand-types");
});

/// Drags the page up by about its height, and holds still so that it does not coast.
void ScrollOn(Tour& tour) {
    tour.Press({568, 100});
    // Twenty-two moves of 20 units run from 120 to 540; whole numbers are exact in a float, so 540
    // is reached. The last move adds only 6, to 546, and the release is at that same point.
    for (float y = 120; y <= 540; y += 20) tour.Move({568, y});
    tour.Move({568, 546});
    tour.Release({568, 546});
    tour.Wait(1.5f);
}

const TourStop kViewer("rules-viewer", [](Tour& tour) {
    EnterHall(tour);
    OpenRulesViewer(tour);
    const CZunLyrHelp* viewer = Topmost<CZunLyrHelp>();
    const struct {
        std::string_view tab;
        std::string name;
        int screenfuls;
    } pages[] = {{"玩法介绍", "play", 4},
                 {"牌型介绍", "hands", 1},
                 {"牌型加分", "royalties", 2},
                 {"比赛介绍", "tournaments", 2}};
    for (const auto& page : pages) {
        tour.Tap(page.tab);
        // Scrolls before each screenful but the first: "play" with 4 gives play1 to play4 and
        // three scrolls, "hands" with 1 gives hands1 and none.
        for (int i = 1; i <= page.screenfuls; ++i) {
            if (i > 1) ScrollOn(tour);
            tour.Show(page.name + std::to_string(i), viewer);
        }
    }
});

}  // namespace
}  // namespace drive

/*
 * Defines three tour stops that play through the tutorial by tapping captions and dragging cards,
 * showing pictures along the way. The lesson stop goes through five guided deals, the fantasy stop
 * opens one help screen by itself, and the test stop skips the lesson and corrects a wrong
 * arrangement.
 */
#include "GavoUtil/text/Format.h"
#include "screens/tutorial/lesson/Lesson.h"
#include "screens/tutorial/lesson/LessonFantasy.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/Tour.h"
#include "tools/drive/TutorialSteps.h"

namespace drive {
namespace {

const TourStop kLesson("tutorial-lesson", [](Tour& tour) {
    int step = 0;
    // The count is captured by reference, so the helpers that are given this lambda continue the
    // same numbering: 00-welcome, then 01 and so on.
    const Look look = [&](const std::string& moment) { tour.Show(Format("%02d-%s", step++, moment.c_str())); };
    ReachWelcome(tour);
    look("welcome");
    tour.Tap("开始教学");
    HearExplanations(tour, look);
    tour.Wait(3.2f);
    look("dealing");
    for (size_t deal = 0; deal < 5; ++deal) {
        PlaceGuidedCards(tour, deal, look);
        if (deal == 1) look("confirm");
        tour.Tap("确 定");
    }
    HearTheScore(tour, look);
});

const ScreenOpener kFantasyOpener("CZunHelpAnti", [] { CZunHelpAnti::create(*CGavoHelpTable::create()); });

const TourStop kFantasy("tutorial-fantasy", [](Tour& tour) {
    EnterHall(tour);
    ScreenOpener::Open("CZunHelpAnti");
    tour.Wait(0.3f);
    tour.Tap("葫芦");
    tour.Show("board", Topmost<CZunHelpAnti>());
});

const TourStop kTest("tutorial-test", [](Tour& tour) {
    ReachWelcome(tour);
    tour.Tap("跳过教程 开始游戏");
    tour.Show("dealt");
    tour.TapPicture("btn_BackNew");
    tour.Show("leaving");
    tour.Tap("取消");
    SetTestRow(tour, RowId::Top, "9c 9d As");
    SetTestRow(tour, RowId::Middle, "Ah Kh Qh Jh Th");
    // The bottom is only king high, below the royal flush in the middle, so the first confirmation
    // shows the wrong answer.
    SetTestRow(tour, RowId::Bottom, "9h Ks Qs Js Ts");
    tour.Tap("确  定");
    tour.Show("wrong");
    // Trading these two leaves three nines on top and a royal flush in each of the other rows, so
    // no row beats the one below it.
    tour.Drag(PointOfFace(tour, "As"), PointOfFace(tour, "9h"));
    tour.Tap("确  定");
    tour.Show("right", FindPictures("imgRight").at(0));
});

}  // namespace
}  // namespace drive

/*
 * Shows the tournament lists and details, then plays a tournament through to its result. The
 * helpers open a list or its details with fixed waits, and ShowTab does the same for the tabs
 * inside the details. The first stop signs up and looks at one tournament with no tables and one
 * with tables; the second signs up for a quick one and waits for it to start.
 */
#include "tools/drive/Tour.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TournamentSteps.h"

namespace drive {
namespace {

// The steps wait only as long as the list and the details need; the tour keeps the pace its pictures were taken at,
// so that the news ticker and the clocks on them stand where they stood.

void OpenTournamentsAtTourPace(Tour& tour, const std::string& tab = "Free") {
    tour.TapPicture("txtChamp");
    tour.Await(StageTag::Tournaments);
    tour.Wait(1);
    // The tab's picture name is built from its suffix: "Coins" taps tabChampCoins, and the default
    // opens the free list.
    tour.TapPicture("tabChamp" + tab);
}

void OpenTournamentDetailAtTourPace(Tour& tour, int champId) {
    // The point is given in the card's own coordinates and converted, so the tap lands on the card
    // wherever it stands in the list. The card must be in the tab that is open.
    tour.Tap(CardOf(tour, champId).localToWorld({195, 300}));
    tour.Await(StageTag::TournamentDetail);
    tour.Wait(1.2f);
}

void ShowTab(Tour& tour, std::string_view caption, const std::string& view) {
    tour.Tap(caption);
    tour.Wait(0.5f);
    tour.Show(view);
}

const TourStop kLists("tournament", [](Tour& tour) {
    EnterHall(tour);
    OpenTournamentsAtTourPace(tour);
    tour.Show("free");
    tour.TapPicture("tabChampTicket");
    tour.Show("ticket");
    tour.TapPicture("tabChampCoins");
    TapCardButton(tour, kMasterChamp);
    tour.Wait(4);
    tour.Show("signed-up");

    OpenTournamentDetailAtTourPace(tour, kMasterChamp);
    tour.Show("terms");
    ShowTab(tour, "底注表", "antes");
    ShowTab(tour, "奖  励", "prizes");
    ShowTab(tour, "排  行", "ranking");
    ShowTab(tour, "牌  桌", "no-tables");
    CloseDialog(tour);

    // The evening tournament is in another tab, so the details are closed and the tab changed
    // before its card is looked up.
    tour.TapPicture("tabChampFree");
    OpenTournamentDetailAtTourPace(tour, kEveningChamp);
    tour.Show("progress");
    ShowTab(tour, "牌  桌", "tables");
});

const TourStop kPlay("tournament-play", [](Tour& tour) {
    EnterHall(tour);
    OpenTournamentsAtTourPace(tour, "Coins");
    TapCardButton(tour, kSpeedChamp);
    tour.Await("请做好参赛准备");
    tour.Wait(0.5f);
    tour.Show("start-tip");
    // Most of the time until the start is passed here; AwaitTable then covers what remains.
    tour.Wait(55);
    AwaitTable(tour);
    AwaitOwnTurn(tour);
    tour.Show("table");
    tour.Tap("比赛详情");
    tour.Wait(1.2f);
    tour.Show("detail");
    CloseDialog(tour);

    TapTableMenu(tour, "btnSetB0");
    tour.Tap("确定");
    // The result comes only some time after the menu choice is confirmed, so this Await is given a
    // limit of 90.
    tour.Await(StageTag::Share, 90);
    tour.Wait(1);
    tour.Show("result");
});

}  // namespace
}  // namespace drive

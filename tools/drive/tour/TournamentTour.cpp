#include "tools/drive/Tour.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TournamentSteps.h"

namespace drive {
namespace {

void ShowTab(Tour& tour, std::string_view caption, const std::string& view) {
    tour.Tap(caption);
    tour.Wait(0.5f);
    tour.Show(view);
}

const TourStop kLists("tournament", [](Tour& tour) {
    EnterHall(tour);
    OpenTournaments(tour);
    tour.Show("free");
    tour.TapPicture("tabChampTicket");
    tour.Show("ticket");
    tour.TapPicture("tabChampCoins");
    TapCardButton(tour, kMasterChamp);
    tour.Wait(4);
    tour.Show("signed-up");

    OpenTournamentDetail(tour, kMasterChamp);
    tour.Show("terms");
    ShowTab(tour, "底注表", "antes");
    ShowTab(tour, "奖  励", "prizes");
    ShowTab(tour, "排  行", "ranking");
    ShowTab(tour, "牌  桌", "no-tables");
    CloseDialog(tour);

    tour.TapPicture("tabChampFree");
    OpenTournamentDetail(tour, kEveningChamp);
    tour.Show("progress");
    ShowTab(tour, "牌  桌", "tables");
});

const TourStop kPlay("tournament-play", [](Tour& tour) {
    EnterHall(tour);
    OpenTournaments(tour, "Coins");
    TapCardButton(tour, kSpeedChamp);
    tour.Await("请做好参赛准备");
    tour.Wait(0.5f);
    tour.Show("start-tip");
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
    tour.Await(StageTag::Share, 90);
    tour.Wait(1);
    tour.Show("result");
});

}  // namespace
}  // namespace drive

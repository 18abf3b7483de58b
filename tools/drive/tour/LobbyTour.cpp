/*
 * Shows the hall and the table lists reached from it. Each stop enters the hall first, then moves
 * on by taps, drags or a direct create call. The two openers at the end make the paged lists
 * available by name; the paged stop does not go through them.
 */
#include "screens/lobby/lists/PagedLists.h"
#include "stage/Stage.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/Tour.h"
#include "tools/server/Player.h"

namespace drive {
namespace {

const TourStop kHall("hall", [](Tour& tour) {
    EnterHall(tour);
    tour.Wait(2);
    tour.Show("main");
});

const TourStop kGuestHall("hall-guest", [](Tour& tour) {
    server::SetFlag(tour.Server(), Me(tour), CAcf::Guest, true);
    // Both changes must come before EnterHall: with RequestData ignored, the server leaves the
    // client's request unanswered and the hall is shown as it stands without that data.
    tour.Server().controls.ignored.insert(MessageId::RequestData);
    EnterHall(tour);
    g_stage->ShowBackTableBTN(true);
    tour.Wait(1.3f);
    tour.Show("without-data");
});

const TourStop kTableLists("lists", [](Tour& tour) {
    EnterHall(tour);
    OpenStandardTables(tour);
    tour.Wait(0.5f);
    tour.Show("standard");
    tour.TapPicture("btn_VIP_table01");
    tour.Show("standard-vip");
    tour.Tap("5000");
    tour.Show("standard-vip-level");
    // Back out of the standard tables first, since OpenBloodTables starts from the hall.
    LeaveTableList(tour);

    OpenBloodTables(tour);
    TurnCarousel(tour);
    tour.Show("blood");
    tour.TapPicture("btn_VIP_table01");
    tour.Show("blood-vip");
});

const TourStop kPagedList("lists-paged", [](Tour& tour) {
    EnterHall(tour);
    CZunLyrPlaybz::create();
    tour.Drag({880, 480}, {200, 480});  // the carousel's turn, at the pace its picture was taken at
    tour.Wait(1.3f);
    tour.Show("turned");
});

const ScreenOpener kPagedStandardOpener("CZunLyrPlaybz", CZunLyrPlaybz::create);
const ScreenOpener kPagedBloodOpener("CZunLyrPlayBlood", CZunLyrPlayBlood::create);

}  // namespace
}  // namespace drive

#include "screens/table/manager/TableManager.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

const TourStop kHand("table", [](Tour& tour) {
    EnterHall(tour);
    // The player makes two royalties, the left neighbour fouls, and the right one makes four of a kind.
    tour.Server().controls.StackDeck({"As Js 8s 9h 9d  4s 9c 2d  2s 7h 3c  Kd 6c 3d  6d 5h 4h",
                                      "2c 4c 7d 8h Td  Ah Ad 3h  Ac 5c 3s  6h Kh 5d  Ks 7c 2h",
                                      "Qs Qh Qd Qc 5s  Jh Jd 4d  Th Tc 6s  8d 7s 8c  Kc 9s Ts"});
    JoinTable(tour);
    tour.Wait(0.4f);
    tour.Show("countdown");
    AwaitOwnTurn(tour);
    tour.Show("first-deal");
    PlayStreet(tour, {"", "9h 9d", ""});
    tour.Wait(2);
    tour.Show("other-turn");

    AwaitOwnTurn(tour);
    DragCard(tour, "4s", RowId::Bottom);
    tour.Press(PointOfCard("9c"));
    tour.Move({600, 240});
    tour.Wait(0.2f);
    tour.Show("dragging");
    tour.Release({600, 240});
    tour.Wait(0.2f);
    SubmitCards(tour);
    PlayStreet(tour, {"", "7h", "2s"});
    tour.Wait(0.5f);
    tour.Show("made-hand");
    PlayStreet(tour, {"6c", "Kd", ""});
    PlayStreet(tour, {"6d 5h", "", ""});
    AwaitRoundOver(tour);
    tour.Wait(1.3f);
    tour.Show("outcome");
    tour.Wait(4.6f);
    tour.Show("chips");
    tour.Await([] { return CardsIn(RowId::Top).empty(); });
    tour.TapPicture("btn_Table_left");
    tour.Show("menu");
    tour.Tap({600, 400});
    tour.TapPicture("btnTableAdd01");
    tour.Show("add", TableManager().child(CZunTableMng::kAddTableChooser));
});

}  // namespace
}  // namespace drive

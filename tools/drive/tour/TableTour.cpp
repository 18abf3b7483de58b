/*
 * Plays hands at the tables and shows their turning points: deals, drags, fouls, draws, fantasy,
 * auto-play, watching and tournament play. Where the cards matter, StackDeck fixes them before
 * JoinTable, so that the first hand is dealt from them. PlayStreet then lays each street,
 * AwaitRoundOver waits for the scoring, and timed waits pick the moment within the animations.
 * Other states are set up on the server's table or seat, which exists only after the player has
 * sat down.
 */
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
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
    // The three strings are the top, middle and bottom rows. By the end the middle holds 9h 9d 9c
    // 7h Kd, the top 6c 6d 5h, and the bottom 4s 2s with the As Js 8s not named here. On the later
    // streets the card left out is the discard, such as 3c when 7h and 2s are placed.
    PlayStreet(tour, {"", "9h 9d", ""});
    tour.Wait(2);
    tour.Show("other-turn");

    AwaitOwnTurn(tour);
    DragCard(tour, "4s", RowId::Bottom);
    // This card is dragged by hand so that it can be shown in mid-air: the picture is taken
    // between Press and Release. Only after the release can SubmitCards send the street.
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
    // Waits for the finished hand to be cleared from the board, so that the menu is shown over an
    // empty table.
    tour.Await([] { return CardsIn(RowId::Top).empty(); });
    tour.TapPicture("btn_Table_left");
    tour.Show("menu");
    tour.Tap({600, 400});
    tour.TapPicture("btnTableAdd01");
    tour.Show("add", TableManager().child(CZunTableMng::kAddTableChooser));
});

const TourStop kDefeat("table-defeat", [](Tour& tour) {
    EnterHall(tour);
    tour.Server().options.housePlayers = 1;
    // The player gets the cards that foul. The opponent's first five, 8s to Qs, are already a
    // straight flush, so that effect comes on the first street.
    tour.Server().controls.StackDeck({"2c 4c 7d 8h Td  Ah Ad 3h  Ac 5c 3s  6h Kh 5d  Ks 7c 2h",
                                      "9s Ts Js Qs 8s  9d 9c 4d  9h Tc 6s  8d 7s 8c  Kc 3c 2s"});
    JoinTable(tour);
    // Needs the seat, so it comes after JoinTable. With only 100 chips left, the lost hand ends in
    // the message that coins are short, and the rebuy box follows.
    ServerTable(tour).SeatOf(Me(tour))->chips = 100;
    PlayStreet(tour);
    tour.AwaitPicture("Made_hand_02");
    tour.Wait(0.4f);
    tour.Show("straight-flush");
    for (int street = 0; street < 4; ++street) PlayStreet(tour);
    tour.Wait(0.6f);
    tour.Show("foul");
    AwaitRoundOver(tour);
    tour.Wait(2.9f);
    tour.Show("word");
    tour.Await("游戏币不足");
    tour.Wait(0.2f);
    tour.Show("rebuy", ActiveTable().child(CZunLyrTable::kMessageBox));
});

const TourStop kDraw("table-draw", [](Tour& tour) {
    EnterHall(tour);
    tour.Server().options.housePlayers = 1;
    // Each wins one row, and the tops are equal.
    tour.Server().controls.StackDeck({"As Ah 4c 5d 7h  8s 8h 2c  6d 5c 2d  Qs Js 3c  9s 4s 2h",
                                      "Ks Kh 4d 5h 7d  Ts Th 2s  6c 5s 3d  Qh Jh 3h  9h 4h 3s"});
    JoinTable(tour);
    PlayHand(tour);
    tour.AwaitPicture("Bkg_Draw");
    tour.Wait(0.5f);
    tour.Show("word");
    tour.Tap("历史记录");
    tour.Await(StageTag::HandHistory);
    tour.Show("history");
});

const TourStop kFantasyEarned("table-fantasy", [](Tour& tour) {
    EnterHall(tour);
    tour.Server().controls.StackDeck({"As Js 8s 4s 2s  Kh Kd 2d  9h 9d 3c  Qh 5c 3d  Qd 6d 4h",
                                      "Ah Jh 8h 5h 2h  Tc Td 3h  7c 7d 3s  6h Qs 5d  Qc 4c 2c"});
    JoinTable(tour);
    for (int street = 0; street < 3; ++street) PlayStreet(tour);
    // Puts Qh on top, where Qd from the last deal can join it: a pair of queens in the top row
    // earns fantasy. The flush in spades and the kings and nines keep the lower rows stronger.
    PlayStreet(tour, {"Qh", "5c", ""});
    PlayStreet(tour);
    AwaitRoundOver(tour);
    tour.Wait(2.1f);
    tour.Show("earned");
});

const TourStop kSeveralTables("table-several", [](Tour& tour) {
    EnterHall(tour);
    JoinTable(tour);
    PlayStreet(tour);
    AddTable(tour);
    AddTable(tour);
    AwaitOwnTurn(tour);
    // The player's turn is deliberately left unplayed until auto-play takes over, hence the long
    // limit of 60. Three tables are open by then.
    tour.Await("点击任意处取消托管", 60);
    TableManager().NtfRecvLevelUp();
    tour.Wait(1);
    tour.Show("auto-play");
});

const TourStop kWatching("table-watch", [](Tour& tour) {
    EnterHall(tour);
    WatchHouseTable(tour);
    tour.AwaitPicture("bkg_newcard_flag01");
    tour.Wait(7.5f);
    tour.Show("hand");
    AwaitRoundOver(tour);
    tour.Wait(2);
    tour.Show("result");
});

const TourStop kTournamentControls("table-tournament", [](Tour& tour) {
    EnterHall(tour);
    server::Table& table = SitAtTournamentTable(tour);
    // SeatOf is dereferenced, so the player must already be seated. The flag and the ante are
    // changed on the server's table.
    table.SetFlag(*table.SeatOf(Me(tour)), JoinFlag::CanRebuy, true);
    table.SetAnte(200);
    tour.Wait(1);
    tour.Show("rebuy");
    BeginBreak(tour, 90);
    tour.Wait(4);
    tour.Show("break");
    tour.Tap("增       购");
    tour.Show("add-on", ActiveTable().child(CZunLyrTable::kMessageBox));
});

const TourStop kTournamentBroke("table-tournament-broke", [](Tour& tour) {
    EnterHall(tour);
    SitAtTournamentTable(tour);
    GoBrokeAtTournamentTable(tour);
    tour.Wait(0.2f);
    tour.Show("offer", ActiveTable().child(CZunLyrTable::kMessageBox));
});

}  // namespace
}  // namespace drive

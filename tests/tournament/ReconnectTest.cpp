// A tournament table after the link has been down.

#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatHead.h"
#include "tests/tournament/TournamentTest.h"
#include "tools/drive/Settling.h"

using namespace drive;

namespace {

// The server's seat and the client's picture of it are read side by side, once after the link
// returns and once after the add-on is bought.
TEST_F(TournamentTest, ALinkLostDuringTheBreakKeepsTheHandAndTheAddOn) {
    OpenTournaments(*this);
    TapCardButton(*this, kEveningChamp);
    AwaitTable(*this);
    server::Seat& seat = *ServerTable(*this).SeatOf(Me(*this));
    AwaitOwnTurn(*this);
    BeginBreak(*this, 60);
    Await("增       购");
    const std::string hand = CardsIn(kHandRow);

    Server().LinkOf(Me(*this))->stalled = true;
    // LinkOf is asked afresh at each poll and tested for null, so the wait ends only when the
    // player has a link and it is not stalled.
    Await([&] { return Server().LinkOf(Me(*this)) && !Server().LinkOf(Me(*this))->stalled; }, 30);
    Await([] { return !ShowsBusyIndicator(); });  // the table has been given back

    EXPECT_EQ(CardsIn(kHandRow), hand);
    EXPECT_EQ(SeatAt().Head().Chips(), seat.chips);
    const int32_t chips = seat.chips;
    Tap("增       购");
    Tap("购买");
    Wait(0.5f);
    // seat.chips is the server's count and Head().Chips() the client's, so both checks are needed
    // to see that the purchase went through and reached the screen.
    EXPECT_GT(seat.chips, chips);
    EXPECT_EQ(SeatAt().Head().Chips(), seat.chips);
    EXPECT_FALSE(Shows("增       购"));
}

}  // namespace

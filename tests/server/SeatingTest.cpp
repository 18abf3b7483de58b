// Coming to a table, leaving it, and the coins that go with both.

#include "tests/server/TableTest.h"

namespace {

using server::kStartingCoins;
using SeatingTest = TableTest;

TEST_F(SeatingTest, APlayerSitsAtFourTablesAtMostAndNeedsTheBuyIn) {
    WireClient& ann = Enter("Ann");
    // Level 106 asks for more than a new player's coins, and no table has the id 9999.
    Ask(ann, TakeSeatBody{106, JoinKind::Level});
    EXPECT_EQ(LastNotice(ann), "NoCoins");
    Ask(ann, TakeSeatBody{9999, JoinKind::VipTable});
    EXPECT_EQ(LastNotice(ann), "TableGone");

    // The fifth request is the one refused, and it costs nothing: exactly four buy-ins have left
    // her coins.
    for (int i = 0; i < 5; ++i) Ask(ann, TakeSeatBody{kLevel, JoinKind::AddLevel});
    EXPECT_EQ(LastNotice(ann), "TooManyTables");
    const std::vector<int32_t> tables = ann.Received<OwnTablesBody>().back().items;
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(ann.Value(CZnVType::Coins), kStartingCoins - 4 * kBuyIn);

    Operate(ann, tables[0], PlayOp::ChangeTable);
    // A greater id than that of her last table shows that she was moved to a new one and not to
    // one she already had.
    EXPECT_GT(ann.Received<JoinTableBody>().back().table.tableId, tables.back());
    // No hand was played, so the full buy-ins come back, and the tables close once she has left.
    for (server::Table* table : server_->tables.ShownTo(Player("Ann"))) Operate(ann, table->Id(), PlayOp::Leave);
    EXPECT_EQ(ann.Value(CZnVType::Coins), kStartingCoins);
    for (int32_t table : tables) EXPECT_EQ(server_->tables.Find(table), nullptr);
}

TEST_F(SeatingTest, WhoeverLeavesInMidHandIsPlayedForAndPaidAfterIt) {
    WireClient& ann = Join("Ann");
    WireClient& bob = Join("Bob");
    server::Table& table = TableOf("Ann");
    // From the moment she holds cards a change of table is refused, while leaving is accepted at
    // once.
    AwaitTurn("Ann");
    Operate(ann, table.Id(), PlayOp::ChangeTable);
    EXPECT_EQ(LastNotice(ann), "ChangeFailed");
    Operate(ann, table.Id(), PlayOp::Leave);
    EXPECT_EQ(ann.Received<RemoveJoinBody>().back().accountId, Player("Ann").id);

    PlayHand(bob, "Bob");
    // The first result is that of Ann's seat. Had it ended with 1200 chips, her coins would be the
    // starting sum - 1000 + 1200.
    const int32_t chips = bob.Received<RoundOverBody>().at(0).results[0].chips;
    // The payment and Bob's notice of her departure come after the result, so both are checked
    // only once the next countdown runs.
    AwaitPhase(table, Phase::Countdown);
    EXPECT_TRUE(ann.Received<PickedBody>().empty());
    EXPECT_EQ(bob.Received<RemoveJoinBody>().back().accountId, Player("Ann").id);
    EXPECT_EQ(ann.Value(CZnVType::Coins), kStartingCoins - kBuyIn + chips);
}

TEST_F(SeatingTest, ALatecomerWatchesUntilAHousePlayerMakesWay) {
    WireClient& ann = Join("Ann");
    AwaitTurn("Ann");
    WireClient& bob = Join("Bob");
    EXPECT_EQ(LastNotice(bob), "SeatAfterHand");
    EXPECT_EQ(ann.Received<SpectatorCameBody>().at(0).spectator.nickname.View(), "Bob");
    // This returns at the result, so the wait for Playing below can only end with the next hand,
    // the first in which Bob takes part.
    PlayHand(ann, "Ann");
    AwaitPhase(TableOf("Ann"), Phase::Playing);
    EXPECT_EQ(ann.Received<NewJoinBody>().back().accountId, Player("Bob").id);
    EXPECT_TRUE(SeatOf("Bob").Has(JoinFlag::InHand));
    EXPECT_EQ(bob.Received<NewRoundBody>().back().seatRound, 1);
}

TEST_F(SeatingTest, OnlyTheBrokePlayerIsOfferedARebuyAndTheTableWaitsForIt) {
    // With a single opponent the stacked deck covers both seats.
    server_->options.housePlayers = 1;
    WireClient& ann = Join("Ann");
    WireClient& eve = Enter("Eve");
    server::Table& table = TableOf("Ann");
    const int32_t id = table.Id();
    // Watching names the table in the value, not in the table field, which is 0 here.
    Operate(eve, 0, PlayOp::WatchTable, id);
    // She still has chips, so the request to buy more goes unanswered.
    Operate(ann, id, PlayOp::BuyChips);
    EXPECT_TRUE(ann.Received<RebuyDoneBody>().empty());

    const auto goBroke = [&] {
        // The strong hand beats the foul one by 51 antes, the 45 in royalties and 6 more. At an
        // ante of 100 that is 5100, far beyond the buy-in of 1000.
        table.SetAnte(100);
        // The strong hand earns Fantasy Land, whose deal would not fit the stacked deck when this
        // runs a second time.
        for (server::Seat* seat : table.Seats()) seat->fantasyCards = 0;
        // The first hand of the stack goes to Ann, the second to the house player.
        server_->controls.StackDeck({kFoul, kStrong});
        PlayHand(ann, "Ann");
    };
    goBroke();
    EXPECT_EQ(ann.Received<RoundOverBody>().at(0).rebuyCost, kBuyIn);
    EXPECT_EQ(eve.Received<RoundOverBody>().at(0).rebuyCost, 0);
    // The offer must still stand after twenty seconds of waiting.
    Run(20);
    Operate(ann, id, PlayOp::BuyChips);
    EXPECT_EQ(eve.Received<RebuyDoneBody>().at(0).chipsBought, kBuyIn);
    // One buy-in paid for the seat and one for the rebuy.
    EXPECT_EQ(ann.Value(CZnVType::Coins), kStartingCoins - 2 * kBuyIn);

    // Without coins the offer cannot be taken up; declining it then costs her the seat.
    Player("Ann").values[CZnVType::Coins] = 0;
    goBroke();
    Operate(ann, id, PlayOp::BuyChips);
    EXPECT_EQ(LastNotice(ann), "NoCoins");
    Operate(ann, id, PlayOp::DeclineRebuy);
    EXPECT_TRUE(ann.Received<OwnTablesBody>().back().items.empty());
    EXPECT_EQ(LastNotice(ann), "BrokeSupply");
}

TEST_F(SeatingTest, ASeatOutlastsTheHallAndALoginButNotALongAbsence) {
    WireClient& ann = Join("Ann");
    const int32_t table = TableOf("Ann").Id();
    Operate(ann, 0, PlayOp::BackToHall);
    EXPECT_EQ(LastNotice(ann), "BackToHall");
    Ask(ann, RequestDataBody{DataSet::BackInHall});
    EXPECT_EQ(LastNotice(ann), "HasTable");

    // The second login finds the seat of the first, and the way back needs no level or table id.
    WireClient& again = Enter("Ann");
    Ask(again, TakeSeatBody{0, JoinKind::BackToTable});
    EXPECT_EQ(again.Received<JoinTableBody>().at(0).table.tableId, table);
    again.Close();
    // With the connection closed, the seat is given up and the table removed within two minutes of
    // stepped time.
    RunUntil([&] { return !server_->tables.Find(table); }, 120);
    EXPECT_EQ(Player("Ann").chipsAtTables, 0);
}

TEST_F(SeatingTest, TheWayBackSendsTheTablesThatTheClientClosedAndOnlyThose) {
    WireClient& ann = Join("Ann");
    const int32_t left = TableOf("Ann").Id();
    // Going to the hall marks the first table as closed on the client. The table chosen next is
    // open there, so the first way back sends only the one left behind.
    Operate(ann, 0, PlayOp::BackToHall);
    Ask(ann, TakeSeatBody{kLevel, JoinKind::Level});
    const int32_t chosen = ann.Received<JoinTableBody>().back().table.tableId;
    ASSERT_NE(chosen, left);

    const auto returned = [&] {
        // Earlier joins stay in the list of received messages, so only those after this count
        // belong to the request.
        const size_t before = ann.Received<JoinTableBody>().size();
        Ask(ann, TakeSeatBody{0, JoinKind::BackToTable});
        std::vector<int32_t> ids;
        for (size_t i = before; i < ann.Received<JoinTableBody>().size(); ++i)
            ids.push_back(ann.Received<JoinTableBody>()[i].table.tableId);
        return ids;
    };
    EXPECT_EQ(returned(), std::vector{left});
    EXPECT_EQ(returned(), (std::vector{left, chosen})) << "a client that shows them all is sent them all";
}

TEST_F(SeatingTest, ChipsOnTheTableSurviveARestart) {
    server_->options.housePlayers = 1;
    server_->controls.StackDeck({kStrong, kFoul});
    // The hand ends with Ann still seated, so her 1510 chips are on the table when the server goes
    // down.
    PlayHand(Join("Ann"), "Ann");
    Restart();
    // The buy-in left her coins and came back with the chips, so only the 510 won and the level's
    // award remain on top.
    EXPECT_EQ(Player("Ann").Coins(), kStartingCoins + 510 + server_->data.levels.at(1).award)
        << "the hand raised her a level";
}

TEST_F(SeatingTest, AFriendsTableIsFoundWatchedAndJoined) {
    WireClient& ann = Enter("Ann");
    // Her first contact already sits at a table, which the answer names.
    Operate(ann, 0, PlayOp::FindPlayerTables, Player("Ann").contacts.at(0).id);
    const int32_t table = ann.Received<PlayerTablesBody>().at(0).tables.at(0).tableId;
    Operate(ann, 0, PlayOp::WatchTable, table);
    // Somebody's pick proves that a hand is under way, which is why the seat she then takes is
    // flagged as out of the hand.
    RunUntil([&] { return !ann.Received<PickedBody>().empty(); });
    Operate(ann, table, PlayOp::SitDown);
    const CZnJnDT own = ann.Received<JoinTableBody>().back().joins.at(2);
    EXPECT_EQ(own.accountId, Player("Ann").id);
    EXPECT_EQ(own.flags, (JoinFlags{JoinFlag::Seated, JoinFlag::OutOfHand}));
}

TEST_F(SeatingTest, NoWayIntoARoomGoesRoundItsPassword) {
    WireClient& ann = Enter("Ann");
    Ask(ann, CreateRoomBody{{.name = "Den", .passwordDigest = "RIGHT"}});
    // The room's id is also the id of its table, so it can be tried with the requests for seats
    // and for watching.
    const int32_t room = ann.Received<RoomBody>().at(0).roomId;
    Ask(ann, RoomOpBody{{.roomId = room, .op = RoomOp::Join, .passwordDigest = "WRONG"}});
    Ask(ann, TakeSeatBody{room, JoinKind::Invitation});
    Operate(ann, 0, PlayOp::WatchTable, room);
    EXPECT_TRUE(ann.Received<JoinTableBody>().empty());
    // The right digest still opens the room, so the three refusals were not due to a room that had
    // gone.
    Ask(ann, RoomOpBody{{.roomId = room, .op = RoomOp::Join, .passwordDigest = "RIGHT"}});
    EXPECT_EQ(ann.Received<JoinTableBody>().at(0).table.tableId, room);
}

}  // namespace

/*
 * Plays a tournament from sign-up to the prizes, and checks that a fee is returned when the server
 * stops before the start. Each sign-up enters a new client, and the stepped clock then carries the
 * event through its start, the merging of tables and the end. The tournament's id depends on the
 * weekday of the server's clock, from 2030 on Sunday to 2036 on Saturday.
 */
#include "GavoUtil/text/Calendar.h"
#include "protocol/wire/TournamentMessages.h"
#include "tests/server/TableTest.h"

namespace {

class TournamentHostTest : public TableTest {
protected:
    /// Today's all-day tournament with a fee of 2000.
    int32_t Champ() const { return 2030 + LocalTime(Wall()).tm_wday; }

    WireClient& SignUp(std::string_view nickname) {
        WireClient& client = Enter(nickname);
        Ask(client, ChampSignUpBody{Champ()});
        return client;
    }
};

TEST_F(TournamentHostTest, TwoPlayersAreMergedAndGetDifferentPlaces) {
    WireClient& first = SignUp("甲");
    WireClient& second = SignUp("乙");
    // Two players fill it, so the third is turned away.
    EXPECT_EQ(LastNotice(SignUp("丙")), "ChampFull");
    RunUntil([&] { return !server_->tables.ShownTo(Player("甲")).empty(); });
    // They start at separate tables, so a shared final is possible only after a merge.
    EXPECT_NE(&TableOf("甲"), &TableOf("乙"));
    Ask(first, ChampWithdrawBody{Champ()});
    EXPECT_EQ(LastNotice(first), "ChampCannotWithdraw");

    // Both outlast the house, so they must meet.
    for (const char* nickname : {"甲", "乙"}) SeatOf(nickname).chips = 200'000;
    const auto isOver = [](WireClient& client) { return !client.Received<ChampOverBody>().empty(); };
    RunUntil([&] { return isOver(first) && isOver(second); }, 20'000);
    const ChampOverBody one = first.Received<ChampOverBody>().at(0);
    const ChampOverBody other = second.Received<ChampOverBody>().at(0);
    // Either may win, so the order is left open; what counts is that the places differ and each
    // has its own prize.
    EXPECT_THAT((std::array{std::pair{one.place, one.coinsWon}, std::pair{other.place, other.coinsWon}}),
                testing::UnorderedElementsAre(std::pair{1, 15'000}, std::pair{2, 9'000}));

    Ask(first, ChampSignUpBody{Champ()});
    EXPECT_EQ(LastNotice(first), "ChampSigned");
}

TEST_F(TournamentHostTest, AFeeOutlivesTheServer) {
    SignUp("甲");
    EXPECT_EQ(Player("甲").Coins(), server::kStartingCoins - 2000);
    Restart();
    WireClient& client = Enter("甲");
    // The data is requested twice to show that the fee is returned once and not with each request.
    for (int i = 0; i < 2; ++i) Ask(client, RequestDataBody{DataSet::Initial});
    EXPECT_EQ(Player("甲").Coins(), server::kStartingCoins);
}

}  // namespace

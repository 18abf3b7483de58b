// What the server's messages leave in the model.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "model/player/ValueWatch.h"
#include "model/store/DataStore.h"
#include "protocol/Registry.h"
#include "protocol/wire/AllBodies.h"
#include "protocol/wire/Codec.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

constexpr int kMe = 7;
constexpr int kTable = 77;

// GoogleTest builds a new fixture object for each test, so the registry, the stores and the player
// start fresh and nothing a handler has written to them carries over.
class Handlers : public testing::Test {
protected:
    Handlers() {
        NtfRegMsgGen(registry_);
        CZunDTMng::create();
        CTableMng::create();
        g_pSelf = std::make_unique<CZunGmPly>();
        g_pSelf->SetValue(CZnVType::AccountId, kMe);
    }
    ~Handlers() override {
        g_pSelf.reset();
        CTableMng::destroy();
        CZunDTMng::destroy();
    }

    /// Takes a body through its frame and its factory to its handler.
    template <class Body>
    void Receive(const Body& body) {
        // Encoding and decoding are part of what is tested: a field that the codec loses fails the
        // assertions on the model. The assertions here leave just this function or the lambda, so
        // the calling test carries on after a failure.
        CZunIStm ring(EncodeFrame(body));
        ASSERT_TRUE(DecodeFrames(ring, [&](const FrameHeader& header, CZunIStm& stream) {
            const auto message = registry_.CreatePacket(header.id);
            ASSERT_TRUE(message && message->Read(stream, header.version));
            message->Execute();
        }));
    }

    // Seats accounts 7 and 8 in server seats 0 and 1 with 500 chips apiece, in round 3. The answer
    // refers into runningTables, so it holds as long as the table stays there; at() throws if the
    // handler has not stored it.
    CZunTable& SitDown() {
        JoinTableBody body{{.table = {.tableId = kTable, .ante = 10, .startTime = 1, .roundId = 3}}};
        for (const uint8_t seat : {0, 1}) {
            // Picked starts out set so that the next round can be seen to clear it.
            body.joins.push_back({.accountId = kMe + seat,
                                  .chips = 500,
                                  .flags = {JoinFlag::Seated, JoinFlag::Picked},
                                  .seat = {.serverSeat = seat}});
        }
        Receive(body);
        return g_pDTMng->runningTables.at(kTable);
    }

    static std::vector<int> FriendIds() {
        std::vector<int> ids;
        for (const CZnfrnDB& record : g_pDTMng->friends) ids.push_back(record.accountId);
        return ids;
    }

private:
    CZunGenMng registry_;
};

TEST_F(Handlers, ARoundRunsFromTheDealToTheHistory) {
    CZunTable& table = SitDown();
    CZunJoin& mine = *table.GetJoinMine();
    Receive(NewRoundBody{.tableId = kTable, .dealerId = kMe + 1, .roundId = 4, .seatRound = 9});
    EXPECT_EQ(std::tuple(table.roundId, mine.seatRound, mine.Has(JoinFlag::Picked)), std::tuple(4, 9, false));
    EXPECT_TRUE(table.GetJoin(kMe + 1)->Has(JoinFlag::Dealer));

    Receive(PickTimeBody{.tableId = kTable,
                         .accountId = kMe,
                         .secondsTotal = 30,
                         .secondsLeft = 25,
                         .flags = {JoinFlag::Seated, JoinFlag::Dealt},
                         .dealNumber = 2,
                         .cards = {{1, 14}, {2, 3}, {0, 0}}});
    // The {0, 0} entry is not kept as a card: hand holds 2 cards while GetHandCount answers 3.
    // pickSecondsLeft takes the 25 seconds left, not the total of 30.
    EXPECT_EQ(std::tuple(mine.GetHandCount(), mine.hand.size(), mine.pickSecondsLeft, mine.dealNumber),
              std::tuple(3, 2u, 25, 2));

    Receive(PickedBody{{.tableId = kTable, .accountId = kMe, .placed = {{{1, 14, 1, 1}}}}});
    EXPECT_EQ(mine.rows[0].slots[0].rank, kAce);
    EXPECT_TRUE(mine.hand.empty());

    RoundOverBody over{.tableId = kTable, .rebuyCost = 200, .roundId = 4};
    // The results come in the opposite order to the joins sent, so a handler that matched them by
    // position would give this player 440 chips. With an ante of 10, a score of 6 moves 60 chips:
    // 500 becomes 560 and 440.
    over.results[0] = {.accountId = kMe + 1, .score = -6, .chips = 440};
    over.results[1] = {.accountId = kMe, .score = 6, .chips = 560};
    Receive(over);
    EXPECT_EQ(std::tuple(mine.previousChips, mine.chips, mine.score, mine.rebuyCost), std::tuple(500, 560, 6, 200));
    EXPECT_EQ(table.rounds.at(0).size(), 2u);

    Receive(RebuyDoneBody{.tableId = kTable, .accountId = kMe, .chipsBought = 40});
    EXPECT_EQ(mine.chips, 600);
    Receive(OwnTablesBody{{kTable}});
    // An empty list takes the table out of the store, so table and mine must not be read after it.
    Receive(OwnTablesBody{});
    EXPECT_FALSE(g_pDTMng->GetRunTable(kTable));
}

TEST_F(Handlers, MessagesForAnotherTableOrPlayerChangeNothing) {
    CZunTable& table = SitDown();
    const CZunJoin& mine = *table.GetJoinMine();
    constexpr int kOtherTable = kTable + 1;
    constexpr int kStranger = 99;
    const auto before = std::tuple(mine.chips, mine.flags, mine.dealNumber, mine.pickSecondsLeft);

    Receive(NewRoundBody{.tableId = kOtherTable, .dealerId = kMe, .roundId = 9});
    Receive(
        PickTimeBody{.tableId = kOtherTable, .accountId = kMe, .secondsLeft = 5, .dealNumber = 4, .cards = {{1, 9}}});
    Receive(PickTimeBody{.tableId = kTable, .accountId = kStranger, .secondsLeft = 5, .dealNumber = 4});
    Receive(PickedBody{{.tableId = kOtherTable, .accountId = kMe}});
    Receive(PickedBody{{.tableId = kTable, .accountId = kStranger}});
    RoundOverBody over{.tableId = kOtherTable, .roundId = 9};
    over.results[0] = {.accountId = kMe, .chips = 1};
    Receive(over);
    Receive(JoinFlagsBody{kOtherTable, kMe, {}});
    Receive(JoinFlagsBody{kTable, kStranger, {}});
    Receive(RebuyDoneBody{.tableId = kOtherTable, .accountId = kMe, .chipsBought = 40});
    Receive(RebuyDoneBody{.tableId = kTable, .accountId = kStranger, .chipsBought = 40});
    Receive(AnteUpBody{kOtherTable, 80});
    Receive(RemoveJoinBody{kTable, kStranger});
    Receive(SpectatorsBody{{kOtherTable, PageMode::Only, {{.accountId = 5}}}});
    Receive(SpectatorCameBody{kOtherTable, {.accountId = 5}});
    Receive(SpectatorLeftBody{kOtherTable, 5});

    // A handler that looked the table up with a call that inserts a missing key would leave a
    // second entry, 78, here.
    EXPECT_THAT(g_pDTMng->runningTables, ElementsAre(Key(kTable)));
    EXPECT_EQ(std::tuple(mine.chips, mine.flags, mine.dealNumber, mine.pickSecondsLeft), before);
    EXPECT_EQ(std::tuple(table.roundId, table.Joins().size(), table.rounds.size(), table.spectators.size()),
              std::tuple(3, 2u, 0u, 0u));
    EXPECT_TRUE(mine.hand.empty());
    EXPECT_EQ(mine.ante, 10);
}

// Runs five kinds of list through the same pages. The sizes go 1, 1, 2, 3, 1: Only and First start
// over, Middle and Last add one entry.
TEST_F(Handlers, AFirstOrOnlyPageReplacesAListAndOthersAddToIt) {
    const CZunTable& table = SitDown();
    using enum PageMode;
    int id = 0;
    for (const auto& [page, size] : {std::pair(Only, 1u), {First, 1u}, {Middle, 2u}, {Last, 3u}, {Only, 1u}}) {
        SCOPED_TRACE(++id);
        Receive(SpectatorsBody{{kTable, page, {{.accountId = id}}}});
        Receive(VipTablesBody{CZnBrdType::BloodVip, page, {{.tableId = id}}});
        Receive(ChampRankingBody{.champId = 1, .page = page, .entries = {{.accountId = id, .rank = id}}});
        Receive(ChampTablesBody{1, page, {{.tableId = id}}});
        Receive(MailsBody{page, {{.base = {.mailId = id}}}});
        EXPECT_EQ(table.spectators.size(), size);
        EXPECT_EQ(g_pDTMng->GetTableObjDTOf(CZnBrdType::BloodVip).size(), size);
        EXPECT_EQ(g_pDTMng->GetChampRank(1).size(), size);
        EXPECT_EQ(g_pDTMng->GetOneTableInf(1)->size(), size);
        EXPECT_EQ(g_pDTMng->mails.size(), size);
    }
}

TEST_F(Handlers, TheFriendListHasItsOwnPageModes) {
    const auto page = [&](int mode, int id) { Receive(FriendsBody{FriendPage{mode}, {{.accountId = id}}}); };
    page(0, 1);
    page(1, 2);
    page(3, 3);
    // The pages leave 1, 2, 3. Friend 4 is new and goes to the front, then 2 is taken out.
    Receive(FriendChangedBody{{.accountId = 4, .type = CfrnType::Friend}});
    Receive(FriendChangedBody{{.accountId = 2, .type = CfrnType::Removed}});
    EXPECT_THAT(FriendIds(), ElementsAre(4, 1, 3));
    // Mode 2 replaces the list, where 1 and 3 have added to it.
    page(2, 5);
    EXPECT_THAT(FriendIds(), ElementsAre(5));
}

TEST_F(Handlers, MailAndBagChangesTouchOnlyWhatTheyName) {
    for (const int id : {1, 2}) Receive(NewMailBody{{.base = {.mailId = id}, .title = "礼物"}});
    Receive(MailStatesBody{{{1, {MailFlag::Deleted}}, {2, {MailFlag::Read}}, {3, {MailFlag::Read}}}});
    ASSERT_EQ(g_pDTMng->mails.size(), 1u);
    EXPECT_EQ(g_pDTMng->mails[0].title, "礼物");
    EXPECT_TRUE(g_pDTMng->mails[0].flags.Has(MailFlag::Read));

    Receive(BagBody{BagChange::Store, {{1, 10, 1}, {2, 20, 1}}});
    Receive(BagBody{BagChange{2}, {{2, 20, 5}}});
    Receive(BagBody{BagChange::Remove, {{1}}});
    // This has to stop the test on failure: on a map, bag[2] below would insert a missing entry.
    ASSERT_THAT(g_pDTMng->bag, ElementsAre(Key(2)));
    EXPECT_EQ(g_pDTMng->bag[2].count, 5);
}

TEST_F(Handlers, IntArraysIgnoreAnIncompleteGroup) {
    // This pair must be gone after the next message, so a new array replaces the old one. The lone
    // 3 at the end of that array has no partner and is dropped.
    Receive(IntArrayBody{IntArrayKind::PlayersPerLevel, {9, 9}});
    Receive(IntArrayBody{IntArrayKind::PlayersPerLevel, {1, 10, 2, 20, 3}});
    EXPECT_THAT(g_pDTMng->playersPerLevel, ElementsAre(Pair(1, 10), Pair(2, 20)));

    // Groups of three here: (1, 10, 3), (1, 99, 5) and the incomplete (2, 20). Champ 1 keeps its
    // count of 10 from the first group, and champ 2 stays Unknown.
    Receive(IntArrayBody{IntArrayKind::ChampSignCounts, {1, 10, 3, 1, 99, 5, 2, 20}});
    EXPECT_EQ(g_pDTMng->GetSignCountOfChamp(1), 10);
    EXPECT_EQ(g_pDTMng->GetStateOfChamp(1), ChampState::Running);
    EXPECT_EQ(g_pDTMng->GetStateOfChamp(2), ChampState::Unknown);
}

TEST_F(Handlers, EachValueIsStoredBeforeItsCallbackRuns) {
    std::vector<int64_t> seen;
    // The callback reads the player, not its argument, so a value stored too late would show. With
    // both values in one message, storing the two before calling back would give -3 twice.
    // 5'000'000'000 needs more than 32 bits.
    RegZunPropDTProc(CZnVType::Coins, [&](CZnVType kind, int64_t) { seen.push_back(g_pSelf->GetINT64(kind)); });
    Receive(PlayerValuesBody{{{5'000'000'000, CZnVType::Coins}, {-3, CZnVType::Coins}}});
    EXPECT_THAT(seen, ElementsAre(5'000'000'000, -3));
    // The earlier callback refers to the local seen, so an empty one takes its place before the
    // test ends.
    RegZunPropDTProc(CZnVType::Coins, [](CZnVType, int64_t) {});
}

TEST_F(Handlers, TheServerAmendsTheConfiguration) {
    Receive(TaskRowsBody{{{.taskId = 1, .targetCount = 5, .name = "任务"}}});
    // Task 2 has no row, and its progress must not create one.
    Receive(TaskProgressBody{{{1, 4, 1}, {2, 9, 1}}});
    ASSERT_TRUE(GetTaskInI(1));
    EXPECT_EQ(std::tuple(GetTaskInI(1)->count, GetTaskInI(1)->progress, GetTaskInI(1)->taken), std::tuple(5, 4, true));
    EXPECT_FALSE(GetTaskInI(2));

    Receive(TipsBody{{"a", "b"}});
    Receive(UrgentTipBody{"now"});
    // The urgent tip goes in front of the tips already held.
    EXPECT_THAT(g_TableMng->tips, ElementsAre("now", "a", "b"));
}

}  // namespace

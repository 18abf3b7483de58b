/*
 * Checks how the configuration tables are loaded, how bad rows are reported and clamped, and what
 * lookups make of the result. Most tests write small CSV files into the package folder, call
 * load_tables and read the fields of the global g_TableMng. Loading is locked after the first
 * time, so a test that loads twice must call clear_load in between. The schedule test also needs a
 * fixed clock and a player, which it sets up and takes down itself.
 */
#include "config/TableMng.h"

#include <gmock/gmock.h>

#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "engine/base/Clock.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "platform/FileLookup.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimeZone.h"

using testing::ElementsAre;

namespace {

class TableMng : public DataFolderTest {
protected:
    // A new table object for each test, so no rows carry over.
    TableMng() { CTableMng::create(); }
    ~TableMng() override {
        CTableMng::destroy();
        // Closes the pack that a test may have opened; without one there is nothing to close.
        CloseResources();
    }

    static std::vector<int> Ids(const ChampList& list) {
        std::vector<int> ids;
        for (const CZnChampItm* champ : list) ids.push_back(champ->pid);
        return ids;
    }
};

TEST_F(TableMng, TheShippedTablesAllLoad) {
    // The real pack is linked under the name the game looks for, not copied.
    std::filesystem::create_symlink(GAVO_PACK, data_ / kResourcePackName);
    ASSERT_TRUE(OpenResource(kResourcePackName));
    const LogCapture log;
    // Some tables complain on the standard output and not in the log, so both have to stay empty.
    testing::internal::CaptureStdout();
    g_TableMng->load_tables();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_THAT(log.lines, testing::IsEmpty());

    const ConfigTables& t = *g_TableMng;
    // Gathers the sizes into one list, so a failure shows the position of the empty table.
    const auto sizes = [](const auto&... table) { return std::vector{table.size()...}; };
    EXPECT_THAT(sizes(t.tips, t.blockedNames, t.riskWords, t.quickChat, t.images, t.keys, t.notices, t.boards, t.champs,
                      t.items, t.coinPacks, t.goods, t.icons, t.thrownItems, t.signIns, t.tasks, t.levels, t.activities,
                      t.provinces, t.cities, t.counties, t.helpHands, t.helpTestCards, t.helpChengCards, t.helpBaoCards,
                      t.helpBaoCards2),
                testing::Each(testing::Gt(0u)));
    // Cross-checks between tables: each tournament's ante and pool mode must lead to an entry that
    // exists.
    for (const auto& [id, champ] : t.champs) {
        EXPECT_TRUE(g_TableMng->GetAnteUp(champ.anteUp, 0)) << id;
        EXPECT_FALSE(g_TableMng->GetShared(champ.poolMode)->empty()) << id;
    }
}

TEST_F(TableMng, LoadsOnceUntilTheLockIsCleared) {
    Write(package_ / "Table/Tips.csv", "Tips\nhint");
    g_TableMng->load_tables();
    EXPECT_THAT(g_TableMng->tips, ElementsAre("hint"));
    // Empties the tips but leaves the lock, so the next load does nothing and they stay empty.
    g_TableMng->ClearSome();
    g_TableMng->load_tables();
    EXPECT_TRUE(g_TableMng->tips.empty());
    clear_load();
    g_TableMng->load_tables();
    EXPECT_THAT(g_TableMng->tips, ElementsAre("hint"));
}

// The item table's complaints go to the log; those of the task, thrown-item and tournament tables only to the
// standard output.
TEST_F(TableMng, TellsOfBadRowsWhereEachTableDoes) {
    Write(package_ / "Table/Item.csv", "PID,Type\n8,rit_talk");
    Write(package_ / "Table/Task.csv", "PID,Type\n2,TASK_NONE");
    Write(package_ / "Table/IntetActItems.csv", "PID,Type\n3,US_ITEM_GHOST");
    // The smallest number of players, 9, is above the largest, 3, so the row is dropped as well as
    // reported.
    Write(package_ / "Table/Champ.csv", "PID,JoinLmt\n6,9|3");
    const LogCapture log;
    testing::internal::CaptureStdout();
    g_TableMng->load_tables();
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("---------> ItemType Err: Item = 8, Type = [rit_talk]")));
    // The tournament message has no line break, so the next one follows on the same line. The
    // order is that in which the tables are loaded.
    EXPECT_EQ(printed,
              "---> ChampInI ERROR: ID = 6, JoinLmt = 9|3"
              "---------> TaskType Err: Task = 2, Type = [TASK_NONE]\n"
              "---------> UsItemType Err: UsItem = 3, Type = [US_ITEM_GHOST]\n");
    EXPECT_FALSE(g_TableMng->champs.contains(6));
}

TEST_F(TableMng, ATournamentsNumbersBeyondAnIntStopAtTheEndOfItsRange) {
    // 99999999999 is above 2147483647, the largest 32-bit number. Each part is clamped by itself:
    // the year stops at the limit while month and day stay 5 and 22.
    Write(package_ / "Table/Champ.csv",
          "PID,Group,Week,Start,Date,JoinLmt\n"
          "1,1,0,99999999999:00:00,99999999999/5/22,3|99999999999\n"
          "2,1,0,-99999999999:30:00,2016-5-22,3|9\n");
    g_TableMng->load_tables();
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    const CZnChampItm& far = g_TableMng->champs.at(1);
    EXPECT_EQ(std::tuple(far.year, far.month, far.day), std::tuple(kLargest, 5, 22));
    EXPECT_EQ(std::pair(far.joinMin, far.joinMax), std::pair(3, kLargest));
    // The hours turned into seconds must stop at the limit too and not wrap round to a negative
    // number.
    EXPECT_EQ(far.startSecond, kLargest);
    const CZnChampItm& back = g_TableMng->champs.at(2);
    EXPECT_EQ(std::tuple(back.year, back.month, back.day), std::tuple(2016, 5, 22));
    EXPECT_EQ(std::pair(back.joinMin, back.joinMax), std::pair(3, 9));
    // The negative hours end at the lower limit; the 30 minutes do not lift the result above it.
    EXPECT_EQ(back.startSecond, std::numeric_limits<int32_t>::min());
}

TEST_F(TableMng, FiltersWords) {
    g_TableMng->blockedNames = {"GM"};
    g_TableMng->riskWords = {"卖币"};
    g_TableMng->quickChat = {"你好"};
    EXPECT_TRUE(HaveShildWords("我是GM啊"));
    // Letter case counts: GM is blocked, gm is not.
    EXPECT_FALSE(HaveShildWords("gm"));
    EXPECT_TRUE(HaveRiskWords("低价卖币"));
    // The risk word is there, but so is a quick-chat phrase, and the text passes.
    EXPECT_FALSE(HaveRiskWords("你好，卖币"));
}

TEST_F(TableMng, TheShareSwitchReadsItsNumberAndAnUnknownPictureHasNoName) {
    Write(package_ / "Table/ImagRes.csv", "PID,Img\n1,a.png");
    // No row and 0 mean hidden; 1 and 2 both mean shown.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"SHARE_OPEN,0\n", false}, {"SHARE_OPEN,1\n", true}, {"SHARE_OPEN,2\n", true}};
    for (const auto& [row, shown] : cases) {
        SCOPED_TRACE(row);
        Write(package_ / "Table/Keys.csv", std::string("Key,value\nOTHER,5\n") + row);
        // Both the old keys and the lock have to go, or a round would see the row of the one
        // before.
        g_TableMng->keys.clear();
        clear_load();
        g_TableMng->load_tables();
        EXPECT_EQ(IsShowShare(), shown);
    }
    EXPECT_EQ(GetImgRes(1), "a.png");
    EXPECT_EQ(GetImgRes(2), "");
}

TEST_F(TableMng, OrdersTheScheduleAcrossTheEndOfTheWeek) {
    // Comes before the clock is set, as the date is read in this time zone.
    UseBeijingTime();
    engine::clock::useSteppedTime(NtfMakeTM(2016, 5, 21, 20, 0, 0));  // A Saturday.
    Write(package_ / "Table/Champ.csv",
          "PID,Group,Week,Start,Date\n"
          "1,1,0,10:00\n"  // Sunday's: tomorrow, but reckoned in the week that is ending.
          "2,1,6,23:00\n3,1,6,21:00\n4,1,6,9:00\n"
          "5,1,6,19:00\n"           // Running.
          "6,1,6,22:00\n"           // Signed up for.
          "7,1,0,8:00,2016/5/22\n"  // Tomorrow, by its date.
          "8,1,3,20:00\n9,2,6,21:00\n"
          "10,1,6,18:00");  // The player is out of it.
    g_TableMng->load_tables();
    CZunDTMng::create();
    g_pSelf = std::make_unique<CZunGmPly>();
    // Has to agree with the clock: 6 is Saturday, 0 is Sunday.
    g_pSelf->SetValue(CZnVType::Weekday, 6);
    g_pSelf->signUps = {{5, SignUpState::SignedUp}, {6, SignUpState::SignedUp}, {10, SignUpState::Out}};
    // Tournament 5 began an hour ago but still takes players, so it counts as running and not as
    // over.
    g_pDTMng->champSignCounts[5].state = ChampState::LateRegistration;

    ChampList list = g_TableMng->GetChmpOnWeek(1);
    // Wednesday's 8 is over. Number 9 belongs to group 2 and was never in the list.
    EXPECT_THAT(Ids(CTableMng::RemoveChmpLower(list)), ElementsAre(8));
    // First the player's own, 5 and 6, then today's by time, 21:00 and 23:00, then tomorrow's,
    // 8:00 before 10:00. Number 4 began at 9:00 today and goes last; 10, which the player is out
    // of, is missing.
    EXPECT_THAT(Ids(CTableMng::RemoveAllRule(list)), ElementsAre(5, 6, 3, 2, 7, 1, 4));
    // Both are globals that would otherwise reach into later tests.
    g_pSelf.reset();
    CZunDTMng::destroy();
}

}  // namespace

/*
 * Tests how configuration tables turn into records, and how tournaments decide whether they can be
 * joined. Tables are given as text by file name, and a callback hands them to the loader in place
 * of real files while noting each name that is asked for. Problems are collected the same way. The
 * clock and time zone are fixed, because start times are worked out from the current week.
 */
#include "config/records/TableLoader.h"

#include <gmock/gmock.h>

#include "GavoUtil/text/Calendar.h"
#include "tests/support/TimeZone.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

namespace {

// Tables, requested names and problems pile up over several calls of Load within one test. The
// reload test depends on the tables staying, and checks on the other two see everything since the
// test began.
class Tables : public testing::Test {
protected:
    /// On Friday, 20 May 2016.
    void Load(std::map<std::string, std::string> files) {
        UseBeijingTime();
        const auto read = [&](std::string_view name) -> std::optional<std::string> {
            // Cuts the folder off, so Table/Item.csv is looked up as Item.csv. A file that the
            // test did not supply is answered with nullopt.
            asked_.emplace_back(name.substr(std::string_view("Table/").size()));
            const std::string* text = FindIn(files, asked_.back());
            return text ? std::optional(*text) : std::nullopt;
        };
        TableLoader(tables_, read, [this](TableLoader::ReportTo /*where*/, const std::string& problem) {
            problems_.push_back(problem);
        }).LoadAll(LocalTime(NtfMakeTM(2016, 5, 20, 12, 0, 0)));
    }

    ConfigTables tables_;
    std::vector<std::string> asked_;
    std::vector<std::string> problems_;
};

TEST_F(Tables, RowsBecomeRecords) {
    // Item 7 occurs twice to show that the later row wins. Item 8 has a type in lower case, which
    // is not recognised and must be reported.
    Load({{"Item.csv", "PID,Type,Name\n7,RIT_TALK,old\n7,RIT_LUCKY_MONEY,new\n8,rit_talk,odd"},
          {"Task.csv", "PID,Type,Show\n1,TASK_BEST_GUYS,TRUE"},
          {"IntetActItems.csv", "PID,Type\n1,US_ITEM_GOAST"},
          {"NftTip.csv", "typeid,id,des,callback\n3,4,a\\nb\\tc\\Td,OnIt"},
          {"Activity.csv", "PID,Start\n1,2016-5-20-9-5"},
          {"PaiXingMiddle.csv", "Page,crd1,crd2,crd3\n2,1|14,x,4|2"},
          {"HelpBaoPai.csv", "PID,crd\n1,2|9\n2,none"},
          {"RiskWord.csv", "word,note\n,empty\nbad"}});

    EXPECT_EQ(tables_.items.at(7).name, "new");
    EXPECT_EQ(tables_.items.at(7).type, CZnItmT::LuckyMoney);
    EXPECT_THAT(problems_, ElementsAre(HasSubstr("Item = 8, Type = [rit_talk]")));
    EXPECT_EQ(tables_.tasks.at(1).type, TaskKind::BestGuys);
    EXPECT_EQ(tables_.thrownItems.at(1).type, ThrownItemKind::Ghost);
    // In the cell these are backslash sequences, not control characters: \n becomes a line break,
    // \t two spaces and \T four.
    EXPECT_EQ(tables_.notices.at({3, 4}).text, "a\nb  c    d");
    EXPECT_EQ(tables_.activities.at(1).startTime, 1'463'706'300);
    // A card is written as group|value: 1|14 is the ace of spades and 4|2 the two of diamonds. The
    // x between them is no card and is skipped without leaving a gap.
    EXPECT_THAT(tables_.helpHands.at(2).at(0).cards,
                ElementsAre(CZnCard{CCrdGrp::Spade, kAce}, CZnCard{CCrdGrp::Diamond, 2}));
    EXPECT_EQ(tables_.helpBaoCards.at(2).card, (CZnCard{CCrdGrp::Heart, 9}));
    // The row whose word is empty adds nothing. An empty entry would be a word found in every
    // text.
    EXPECT_THAT(tables_.riskWords, ElementsAre("bad"));
}

TEST_F(Tables, AReloadReplacesSomeTablesAndAddsToOthers) {
    Load({{"ImagRes.csv", "PID\n1"}, {"Pay.csv", "PID\n1"}, {"Table.csv", "PID\n1"}});
    // An empty text for Table.csv leaves the boards of the first load in place.
    Load({{"ImagRes.csv", "PID\n2"}, {"Pay.csv", "PID\n2"}, {"Table.csv", ""}});
    EXPECT_THAT(tables_.images, ElementsAre(Key(2)));
    EXPECT_THAT(tables_.coinPacks, ElementsAre(Key(1), Key(2)));
    EXPECT_THAT(tables_.boards, ElementsAre(Key(1)));
}

TEST_F(Tables, PlacesAreLinkedUpwards) {
    // City 11 and county 101 name parents that don't exist. Neither gets linked, yet the county
    // stays in the flat list.
    Load({{"Provinces.csv", "PID,Name\n1,P"},
          {"Cities.csv", "PID,Province\n10,1\n11,9"},
          {"County.csv", "PID,City\n100,10\n101,99"}});
    ASSERT_THAT(tables_.provinces.at(1).cities, ElementsAre(Key(10)));
    EXPECT_THAT(tables_.provinces.at(1).GetCity(10)->counties, ElementsAre(Key(100)));
    EXPECT_THAT(tables_.counties, ElementsAre(Key(100), Key(101)));
}

TEST_F(Tables, TournamentsGetTheirStartAndSchedules) {
    // Rows 1 and 2 give the same date and time in two notations. Rows 3 to 5 have no date and get
    // one from their weekday. Row 6 has a lower join limit above its upper one.
    Load({{"Champ.csv",
           "PID,Date,Week,Start,JoinLmt,AnteUp,PoolMode\n"
           "1,2016/6/1,0,8:30,2|9,5,1\n2,2016-6-1,0,8:30:00,2|9,3,1\n"
           "3,,3,20:00:00,2|9,3,1\n4,,9,20:00:00,2|9,3,1\n5,,6,20:00:00,2|9,3,1\n6,,1,20:00:00,9|3,7,7"},
          {"Ante3.csv", "interval,Ante\n5,100\n5,200"},
          {"Share1.csv", "Rate,item3,count3\n0.5,8,2"}});

    std::vector<std::string> starts;
    for (const auto& [id, champ] : tables_.champs) starts.push_back(TimeToStringA(champ.startTime));
    // The current Friday is 20 May, so weekday 3 is the 18th and weekday 6 the 21st of the same
    // week. The 9 is out of range and ends up on Sunday the 15th, the day the week starts with.
    // Tournament 6 is left out.
    EXPECT_THAT(starts, ElementsAre("2016年6月1日 8:30:00", "2016年6月1日 8:30:00", "2016年5月18日 20:00:00",
                                    "2016年5月15日 20:00:00", "2016年5月21日 20:00:00"));
    EXPECT_EQ(tables_.champs.at(1).GetStartTMStr(), "8:30");
    EXPECT_THAT(problems_, ElementsAre("---> ChampInI ERROR: ID = 6, JoinLmt = 9|3"));
    // The extra tables are requested after the fixed ones, once per number although four
    // tournaments use Ante3. Those of the rejected tournament are not requested, and the absent
    // Ante5 is no reported problem.
    EXPECT_THAT(std::vector(asked_.end() - 4, asked_.end()),
                ElementsAre("RiskWord.csv", "Ante3.csv", "Ante5.csv", "Share1.csv"));
    EXPECT_EQ(tables_.anteUps.at(3).at(1).ante, 200);
    // Column count3 lands in slot 2, as columns count from one and the array from zero.
    EXPECT_EQ(tables_.shares.at(1).at(0).counts[2], 2);
}

TEST(Champ, OpensAndClosesByStateAndTime) {
    UseBeijingTime();
    using enum ChampState;
    constexpr int kFriday = 5, kSaturday = 6, kSunday = 0;
    const int64_t now = NtfMakeTM(2016, 5, 20, 20, 5, 0);
    // A tournament with a calendar date, placed relative to now. With -5 and a delay of 10 it
    // began at 20:00 and takes late players until 20:10.
    const auto dated = [now](int minutesAhead, int delay) {
        return CZnChampItm{.year = 2016, .month = 5, .day = 20, .delay = delay, .startTime = now + minutesAhead * 60};
    };
    // A weekly tournament that starts at 20:00, five minutes before now. A delay of 10 leaves it
    // open, while a delay of 5 ends at this very moment and no longer does.
    const auto atEight = [](int week, int delay) {
        return CZnChampItm{.week = week, .startSecond = 20 * kSecondsPerHour, .delay = delay};
    };
    const struct {
        CZnChampItm champ;
        ChampState state;
        int weekday;
        bool joinable, closed, going;
    } cases[] = {
        {dated(23 * 60, 0), Unknown, kFriday, true, false, false},
        {dated(25 * 60, 0), Unknown, kFriday, false, true, false},
        {dated(25 * 60, 0), Registering, kFriday, false, false, false},
        {dated(-5, 10), Unknown, kFriday, true, true, false},
        {atEight(kFriday, 10), Unknown, kFriday, true, false, true},
        {atEight(kFriday, 5), Unknown, kFriday, false, false, true},
        {atEight(kFriday, 0), LateRegistration, kFriday, false, false, true},
        {atEight(kFriday, 1), LateRegistration, kFriday, true, false, true},
        {atEight(kFriday, 10), Running, kFriday, false, true, true},
        {atEight(kFriday, 10), Over, kFriday, false, true, false},
        {atEight(kSaturday, 0), NotOpen, kFriday, true, false, false},
        {atEight(kSunday, 0), NotOpen, kFriday, false, true, false},
        {atEight(kSunday, 0), NotOpen, kSaturday, false, false, false},
    };
    for (const auto& each : cases) {
        // Puts the case's index into failure messages. The loop variable has to be a reference, or
        // the subtraction would not involve an element of the array.
        SCOPED_TRACE(&each - cases);
        // The weekday is passed separately from the time, so the last case can be on a Saturday
        // while now stays the same.
        const ChampMoment moment{each.state, each.weekday, now};
        EXPECT_EQ(each.champ.CanJoin(moment), each.joinable);
        EXPECT_EQ(each.champ.IsClosed(moment), each.closed);
        EXPECT_EQ(each.champ.IsGoing(moment), each.going);
    }
}

}  // namespace

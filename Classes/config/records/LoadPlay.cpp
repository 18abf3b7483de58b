// The tables of table levels, tournaments and tutorial cards.

#include <array>
#include <set>

#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"
#include "config/records/TableLoader.h"

namespace {

constexpr int kCardsInExample = 5;

/// "suit|rank".
std::optional<CZnCard> ParseCard(const std::string& text) {
    std::array<int32_t, 2> suitAndRank{};
    // Anything but two numbers gives no card, and each caller chooses what to do then:
    // LoadHelpCrdTable leaves the card out, LoadDeal repeats the one before.
    if (String2Ints(text, '|', suitAndRank) != suitAndRank.size()) return std::nullopt;
    return CZnCard{CCrdGrp{suitAndRank[0]}, suitAndRank[1]};
}

// Takes "2024/5/1" as well as "2024-5-1". The champ is written to only when all three numbers were
// read, so a half-read date leaves nothing behind from the first try.
void ParseDate(const std::string& text, CZnChampItm& champ) {
    std::array<int32_t, 3> date{};
    for (const char separator : {'/', '-'}) {
        if (String2Ints(text, separator, date) == date.size()) {
            champ.year = date[0];
            champ.month = date[1];
            champ.day = date[2];
            return;
        }
    }
    // Zeros make IsDated false, so the tournament goes by its `week` instead.
    champ.year = champ.month = champ.day = 0;
}

// "20:30:00" gives 20 * 3600 + 30 * 60 = 73800. The count of numbers read is not checked, so a
// part that is not filled in counts as zero. The sum is made in 64 bits and brought back to an int
// at the end.
int ParseSecondOfDay(const std::string& text) {
    std::array<int32_t, 3> time{};  // hours, minutes, seconds
    String2Ints(text, ':', time);
    return NearestInt32(int64_t{time[0]} * kSecondsPerHour + int64_t{time[1]} * kSecondsPerMinute + time[2]);
}

CZnChampItm ParseChamp(const CsvRow& row) {
    CZnChampItm champ{
        .pid = row.Int("PID"),
        .nxtId = row.Int("NxtID"),
        .cost = row.Int("Cost"),
        .ticket = row.Int("Ticket"),
        .onlyTicket = row.Bool("OnlyTicket"),
        .anteEnd = row.Int("AnteEnd"),
        .shareEnd = row.Int("ShareEnd"),
        .special = row.Int("Special"),
        .week = row.Int("Week"),
        .startSecond = ParseSecondOfDay(row.Text("Start")),
        .delay = row.Int("Delay"),
        .jeton = row.Int("Jeton"),
        .bonus = row.Int("Bonus"),
        .poolType = row.Int("PoolType"),
        .poolMode = row.Int("PoolMode"),
        .anteUp = row.Int("AnteUp"),
        .rebuy = row.Int("Rebuy"),
        .rebuyTime = row.Int("RebuyTime"),
        .icon = row.Int("Icon"),
        .order = row.Int("Order"),
        .group = row.Int("Group"),
        .titleRes = row.Int("TitleRes"),
        .showOffTM = row.Text("ShowOffTM"),
        .showOnTM = row.Text("ShowOnTM"),
        .title = row.Text("Title"),
        .desc = row.Text("Desc"),
        .start = row.Text("Start"),
        .exclusive = row.Text("Exclusive"),
    };
    // A week written as 7 becomes 0, which is Sunday, to agree with tm_wday.
    if (champ.week >= kDaysPerWeek) champ.week = 0;
    ParseDate(row.Text("Date"), champ);
    std::array<int32_t, 2> limits{};  // the fewest and the most players
    // "3|9" gives joinMin 3 and joinMax 9. Limits that are not filled in stay 0 and 0, which
    // passes the check in LoadChampInI.
    String2Ints(row.Text("JoinLmt"), '|', limits);
    champ.joinMin = limits[0];
    champ.joinMax = limits[1];
    return champ;
}

}  // namespace

void TableLoader::LoadBoardInI() {
    // The old levels are cleared once the file has been read, so a level that is gone from the
    // file also goes from the table.
    for (const CsvRow& row : RowsReplacing(tables_.boards, "Table/Table.csv")) {
        tables_.boards[row.Int("PID")] = {
            .pid = row.Int("PID"),
            .treat = CZnBrdType{row.Int("Treat")},
            .type = row.Int("Type"),
            .ante = row.Int("Ante"),
            .minIn = row.Int("MinIn"),
            .time = row.Int("Time"),
            .tax2 = row.Float("Tax2"),
            .reTax2 = row.Float("ReTax2"),
            .tax3 = row.Float("Tax3"),
            .reTax3 = row.Float("ReTax3"),
            .view = row.Bool("View"),
        };
    }
}

// Rows are laid over the tournaments already there, not put in place of the whole table. Each kept
// row gets its startTime before it is copied into the map.
void TableLoader::LoadChampInI(const std::tm& today) {
    for (const CsvRow& row : Rows("Table/Champ.csv")) {
        CZnChampItm champ = ParseChamp(row);
        // Equal limits, such as "3|3", are kept; "9|3" is reported and its row skipped, while the
        // loop goes on with the next.
        if (champ.joinMax < champ.joinMin) {
            report_(ReportTo::StandardOutput,
                    Format("---> ChampInI ERROR: ID = %d, JoinLmt = %s", champ.pid, row.Text("JoinLmt").c_str()));
            continue;
        }
        champ.GenTime(today);
        tables_.champs[champ.pid] = champ;
    }
}

// Needs tables_.champs to be filled, since the files to read are named by the ids found there.
void TableLoader::LoadChampSchedules() {
    // Sets, so that a schedule shared by several tournaments is read once: two rows with anteUp 2
    // lead to one reading of "Table/Ante2.csv".
    std::set<int> anteIds;
    std::set<int> shareIds;
    for (const auto& [id, champ] : tables_.champs) {
        anteIds.insert(champ.anteUp);
        shareIds.insert(champ.poolMode);
    }
    // Indexing the map creates the entry before the file is opened, so an id without a file still
    // ends up with an empty list.
    for (const int id : anteIds) LoadAnteUpInI(Format("Table/Ante%d.csv", id), tables_.anteUps[id]);
    for (const int id : shareIds) LoadShareInI(Format("Table/Share%d.csv", id), tables_.shares[id]);
}

// The steps keep the order of the file. Clearing the old ones first keeps a second load from
// adding the same steps again.
void TableLoader::LoadAnteUpInI(const std::string& file, std::vector<CZnAnteUp>& steps) {
    for (const CsvRow& row : RowsReplacing(steps, file)) {
        steps.push_back({.interval = row.Int("interval"), .ante = row.Int("Ante")});
    }
}

void TableLoader::LoadShareInI(const std::string& file, std::vector<CZnShareProg>& shares) {
    for (const CsvRow& row : RowsReplacing(shares, file)) {
        CZnShareProg share{.rate = row.Float("Rate"), .ring = row.Int("Ring"), .money = row.Int("Money")};
        for (size_t i = 0; i < share.items.size(); ++i) {
            // The columns are numbered from 1 and the arrays from 0: items[0] comes from "item1"
            // and counts[0] from "count1".
            share.items[i] = row.Int(Format("item%d", static_cast<int>(i) + 1));
            share.counts[i] = row.Int(Format("count%d", static_cast<int>(i) + 1));
        }
        shares.push_back(share);
    }
}

// Keeps the rates alone; the type of the list passed in chooses between this and the loader of
// whole shares.
void TableLoader::LoadShareInI(const std::string& file, std::vector<float>& rates) {
    for (const CsvRow& row : RowsReplacing(rates, file)) rates.push_back(row.Float("Rate"));
}

void TableLoader::LoadHelpCrdTable() {
    for (const CsvRow& row : RowsReplacing(tables_.helpHands, "Table/PaiXingMiddle.csv")) {
        CHelpCrd hand{.pid = row.Int("PID"), .score = row.Int("Score"), .name = row.Text("Name")};
        for (int number = 1; number <= kCardsInExample; ++number) {
            // A card that cannot be read is left out, so a hand may hold fewer than
            // kCardsInExample cards.
            if (const auto card = ParseCard(row.Text(Format("crd%d", number)))) hand.cards.push_back(*card);
        }
        tables_.helpHands[row.Int("Page")].push_back(std::move(hand));
    }
}

void TableLoader::LoadDeal(std::map<int, HelpDealCard>& deal, std::string_view file) {
    // Declared outside the loop because it carries over: a row whose card cannot be read repeats
    // the last one that could, and before any such card it is a default CZnCard.
    CZnCard card;
    for (const CsvRow& row : Rows(file)) {
        card = ParseCard(row.Text("crd")).value_or(card);
        deal[row.Int("PID")] = {.pid = row.Int("PID"), .card = card};
    }
}

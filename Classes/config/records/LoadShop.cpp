// The tables of what is bought, owned and earned.

#include <algorithm>
#include <array>
#include <initializer_list>

#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"
#include "config/records/TableLoader.h"

namespace {

/// The names stand in the order of the enumeration, which starts with None.
template <class Kind>
Kind KindNamed(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    // The added 1 steps over None. "RIT_GEMS" stands at position 1 in its list and so becomes 2,
    // CZnItmT::Gems. The match is exact, and a text that is not listed gives None.
    return found == names.end() ? Kind::None : static_cast<Kind>(found - names.begin() + 1);
}

/// "year-month-day-hour-minute".
int64_t NtfMakeTMB3(const std::string& text) {
    // "2024-5-1-20-30" fills the parts with 2024, 5, 1, 20 and 30. Parts that are not filled in
    // stay zero.
    std::array<int32_t, 5> parts{};
    String2Ints(text, '-', parts);
    // The year and month go in as written, 2024 and 5, not as the years since 1900 and months from
    // 0 that mktime expects, so this tm is meant for NtfMakeTM alone.
    return NtfMakeTM(
        std::tm{.tm_min = parts[4], .tm_hour = parts[3], .tm_mday = parts[2], .tm_mon = parts[1], .tm_year = parts[0]});
}

}  // namespace

// The names must keep step with CZnItmT: a kind put into the middle of one list but not the other
// shifts the meaning of those after it.
CZnItmT TableLoader::TransToItemT(int id, const std::string& text) const {
    const auto kind =
        KindNamed<CZnItmT>(text, {"RIT_TALK", "RIT_GEMS", "RIT_HEAD", "RIT_EFFECT", "RIT_GEMRAIN", "RIT_NICK",
                                  "RIT_APPLE", "RIT_RECHARGE", "RIT_MINOTE", "RIT_TICKET", "RIT_LUCKY", "RIT_CARDFACE",
                                  "RIT_CARDBACK", "RIT_LUCKY_GEM", "RIT_LUCKY_MONEY"});
    // The report does not drop the row. LoadItemInI stores the item with type None, for which
    // ShowUseBTN and ShowExchang both return false.
    if (kind == CZnItmT::None) {
        report_(ReportTo::Log, Format("---------> ItemType Err: Item = %d, Type = [%s]\n", id, text.c_str()));
    }
    return kind;
}

// The same rule as for items: the position in this list is the value in TaskKind, so
// "TASK_COM_TABLE" gives 1, ComTable. An unknown name is reported and the task kept with kind
// None.
TaskKind TableLoader::TransToTaskT(int id, const std::string& text) const {
    const auto kind = KindNamed<TaskKind>(
        text, {"TASK_COM_TABLE", "TASK_ANTI_ONE", "TASK_ANTI_AGAIN", "TASK_ANTI_MORE", "TASK_ANTI_VIP1",
               "TASK_CUP_RANK", "TASK_ON_SHARE", "TASK_ON_INVITE", "TASK_BEST_GUYS"});
    if (kind == TaskKind::None) {
        report_(ReportTo::StandardOutput,
                Format("---------> TaskType Err: Task = %d, Type = [%s]\n", id, text.c_str()));
    }
    return kind;
}

// The spellings are those looked for in the table, so changing "US_ITEM_GOAST" here would turn
// rows written that way into None. It stands fifth and gives 5, ThrownItemKind::Ghost.
ThrownItemKind TableLoader::TransToUsItemT(int id, const std::string& text) const {
    const auto kind = KindNamed<ThrownItemKind>(text, {"US_ITEM_FLOWER", "US_ITEM_GLASS", "US_ITEM_EGG", "US_ITEM_TANK",
                                                       "US_ITEM_GOAST", "US_ITEM_RING", "US_ITEM_BULLIT"});
    if (kind == ThrownItemKind::None) {
        report_(ReportTo::StandardOutput,
                Format("---------> UsItemType Err: UsItem = %d, Type = [%s]\n", id, text.c_str()));
    }
    return kind;
}

void TableLoader::LoadItemInI() {
    for (const CsvRow& row : Rows("Table/Item.csv")) {
        const int id = row.Int("PID");
        // Assigns the whole record, so nothing of an earlier row with this id survives, even where
        // the new row has empty cells.
        tables_.items[id] = {
            .pid = id,
            .icon = row.Int("Icon"),
            .value = row.Int("Value"),
            .type = TransToItemT(id, row.Text("Type")),
            .name = row.Text("Name"),
            .desc = row.Text("Desc"),
        };
    }
}

// Packs already in the table stay unless the file has a row with the same id.
void TableLoader::LoadGemExchTable() {
    for (const CsvRow& row : Rows("Table/Pay.csv")) {
        const int id = row.Int("PID");
        tables_.coinPacks[id] = {
            .pid = id,
            .gems = row.Int("Gems"),
            .price = row.Int("Price"),
            .days = row.Int("Days"),
            .icon = row.Int("Icon"),
            .hot = row.Int("Hot"),
            .tips = row.Text("Tips"),
        };
    }
}

void TableLoader::LoadItmScoreTable() {
    for (const CsvRow& row : Rows("Table/ShopScore.csv")) {
        const int id = row.Int("PID");
        // `icon` is text here, not a number as in the other shop tables, and the two text columns
        // are named in lower case.
        tables_.scoreItems[id] = {
            .pid = id, .gems = row.Int("Gems"), .icon = row.Text("icon"), .tips = row.Text("tips")};
    }
}

void TableLoader::LoadShopInIInI() {
    for (const CsvRow& row : Rows("Table/StoreItem.csv")) {
        const int id = row.Int("PID");
        // `type` is kept as a plain number, to be compared with kForCoins and kForBeans; other
        // values are stored as they come.
        tables_.goods[id] = {
            .pid = id,
            .type = row.Int("Type"),
            .item = row.Int("Item"),
            .count = row.Int("Count"),
            .price = row.Int("Price"),
        };
    }
}

void TableLoader::LoadIconInIInI() {
    for (const CsvRow& row : Rows("Table/Icons.csv")) {
        // Keyed by the item and not by a row id, so a style is found straight from the item it
        // belongs to. Two rows for one item leave the later one.
        const int item = row.Int("Item");
        tables_.icons[item] = {
            .name = row.Text("Name"),
            .type = row.Int("Type"),
            .item = item,
            .icon = row.Int("Icon"),
            .bigIcon = row.Int("BigIcon"),
            .price = row.Int("Price"),
            .desc = row.Text("Desc"),
        };
    }
}

void TableLoader::LoadIntActItemInI() {
    for (const CsvRow& row : Rows("Table/IntetActItems.csv")) {
        const int id = row.Int("PID");
        // An entry with an unknown type still gets its price and icon, under ThrownItemKind::None.
        tables_.thrownItems[id] = {
            .pid = id,
            .type = TransToUsItemT(id, row.Text("Type")),
            .item = row.Int("Item"),
            .icon = row.Int("Icon"),
            .price = row.Int("Price"),
        };
    }
}

void TableLoader::LoadSignInInI() {
    for (const CsvRow& row : Rows("Table/SignIn.csv")) {
        // The day lives in the map's key alone; CZnSignIn does not repeat it.
        tables_.signIns[row.Int("PID")] = {.item = row.Int("Item"), .count = row.Int("Count")};
    }
}

void TableLoader::LoadTaskInI() {
    for (const CsvRow& row : Rows("Table/Task.csv")) {
        const int id = row.Int("PID");
        // progress and taken are not named here, so they start at 0 and false. Loading again
        // resets them, and what the server had set must then be set again.
        tables_.tasks[id] = {
            .pid = id,
            .icon = row.Int("Icon"),
            .count = row.Int("Count"),
            .require = row.Int("Require"),
            .pre = row.Int("Pre"),
            .gems = row.Int("Gems"),
            .item = row.Int("Item"),
            .group = row.Int("Group"),
            .show = row.Bool("Show"),
            .type = TransToTaskT(id, row.Text("Type")),
            .name = row.Text("Name"),
            .desc = row.Text("Desc"),
        };
    }
}

void TableLoader::LoadLvlInI() {
    for (const CsvRow& row : Rows("Table/LevelUp.csv")) {
        const int level = row.Int("LVL");
        // The award and lvlUpFp are read as 64-bit numbers to match their fields; reading them
        // with Int would narrow them.
        tables_.levels[level] = {
            .lvl = level,
            .award = row.Int64("Award"),
            .lvlUpFp = row.Int64("LvlUpFp"),
            .returnRate = row.Float("ReturnRate"),
        };
    }
}

void TableLoader::LoadActiveInI() {
    for (const CsvRow& row : Rows("Table/Activity.csv")) {
        const int id = row.Int("PID");
        // Start and Finish are each used twice: the text is kept as written, and NtfMakeTMB3 turns
        // the same text into seconds for comparing with the clock.
        tables_.activities[id] = {
            .pid = id,
            .icon = row.Int("Icon"),
            .type = row.Int("Type"),
            .group = row.Text("Group"),
            .title = row.Text("Title"),
            .desc = row.Text("Desc"),
            .start = row.Text("Start"),
            .finish = row.Text("Finish"),
            .startType = row.Int("StartType"),
            .continuous = row.Int("Continuous"),
            .travel = row.Int("Travel"),
            .startTime = NtfMakeTMB3(row.Text("Start")),
            .finishTime = NtfMakeTMB3(row.Text("Finish")),
        };
    }
}

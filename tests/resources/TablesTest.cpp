/*
 * Checks that the tables in the built pack agree with one another, so that an id named by a row in
 * one table is found in the table it refers to. Column reduces a table's column to its distinct
 * cells, and ExpectRowsIn looks each of them up among the target's PID cells. Ids are compared as
 * text, not as numbers, so 07 and 7 would not match.
 */
#include "GavoUtil/formats/Csv.h"
#include "tests/resources/BuiltPack.h"

namespace {

class Tables : public BuiltPack {
protected:
    /// The cells of one column, without those that are empty or zero and so refer to nothing.
    std::set<std::string> Column(const std::string& table, const std::string& column) const {
        CZunCsvUtl csv;
        csv.LoadCsvBuffer(Read("Table/" + table + ".csv"));
        // An empty set would pass the loop in ExpectRowsIn without a single check, so a missing
        // column must be reported here.
        EXPECT_TRUE(csv.has_column(column)) << table << " " << column;
        std::set<std::string> cells;
        for (const CsvRow& row : csv.Rows()) cells.insert(row.Text(column));
        cells.erase("");
        cells.erase("0");
        return cells;
    }

    void ExpectRowsIn(const std::string& target, const std::vector<std::pair<std::string, std::string>>& references) {
        const auto ids = Column(target, "PID");
        for (const auto& [table, column] : references) {
            for (const auto& id : Column(table, column)) {
                EXPECT_TRUE(ids.contains(id)) << table << "." << column << " " << id << " is not in " << target;
            }
        }
    }
};

TEST_F(Tables, EveryImageThatARowNamesExists) {
    for (const auto& file : Column("ImagRes", "Img")) EXPECT_TRUE(Has(file)) << file;
    ExpectRowsIn("ImagRes", {{"Activity", "Icon"},
                             {"Champ", "Icon"},
                             {"Champ", "TitleRes"},
                             {"Icons", "Icon"},
                             {"Icons", "BigIcon"},
                             {"IntetActItems", "Icon"},
                             {"Item", "Icon"},
                             {"Pay", "Icon"},
                             {"Task", "Icon"}});
}

TEST_F(Tables, EveryItemThatARowNamesExists) {
    ExpectRowsIn(
        "Item",
        {{"Champ", "Ticket"}, {"IntetActItems", "Item"}, {"SignIn", "Item"}, {"StoreItem", "Item"}, {"Task", "Item"}});

    // Card faces and backs are items too; avatars have ids of their own.
    constexpr int kAvatar = 1;
    const auto items = Column("Item", "PID");
    CZunCsvUtl looks;
    ASSERT_TRUE(looks.LoadCsvBuffer(Read("Table/Icons.csv")));
    for (const CsvRow& row : looks.Rows()) {
        // A row of type 1 passes whatever its Item cell holds. For other types an empty or zero
        // cell fails, since Column has left those values out of the set.
        EXPECT_TRUE(row.Int("Type") == kAvatar || items.contains(row.Text("Item"))) << row.Text("Name");
    }
}

TEST_F(Tables, EveryTournamentHasItsAntesAndPrizes) {
    // The cell is the end of a table's name: an AnteUp of 2 needs Table/Ante2.csv with at least
    // one Ante that is neither empty nor zero.
    for (const auto& antes : Column("Champ", "AnteUp")) EXPECT_FALSE(Column("Ante" + antes, "Ante").empty());
    for (const auto& mode : Column("Champ", "PoolMode")) {
        const std::string share = "Share" + mode;
        ExpectRowsIn("Item", {{share, "item1"}, {share, "item2"}, {share, "item3"}});
    }
}

TEST_F(Tables, TheServerListLiesAtThePacksRoot) {
    EXPECT_TRUE(Has("GavoSvrList.csv"));
}

}  // namespace

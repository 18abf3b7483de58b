// The order of loading, and the tables of texts and places.

#include "config/records/TableLoader.h"

#include "GavoUtil/text/Strings.h"

// Most steps stand alone, but LinkProvCity needs the provinces, cities and counties, and
// LoadChampSchedules needs the tournaments, so those two must stay after the loaders they draw on.
void TableLoader::LoadAll(const std::tm& today) {
    LoadImgResTable();
    LoadNtfInITable();
    LoadSignInInI();
    LoadBoardInI();
    LoadGemExchTable();
    LoadKeyValueInI();
    LoadHelpCrdTable();
    LoadAddrProTable();
    LoadCityMapTable();
    LoadCountyMapTable();
    LoadHelpTestCrd();
    LoadHelpChengCrd();
    LoadHelpBaoCrd();
    LoadHelpBaoCrd2();
    LoadLvlInI();
    LoadChampInI(today);
    LoadItemInI();
    LoadTaskInI();
    LoadShopInIInI();
    LoadActiveInI();
    LoadIconInIInI();
    LoadIntActItemInI();
    LoadTipsInI();
    LoadShildName();
    LoadQuickChat();
    LinkProvCity();
    LoadRiskWord();
    LoadChampSchedules();
}

std::optional<std::vector<CsvRow>> TableLoader::Open(std::string_view file) {
    // A file that cannot be read is passed on as empty text, so both cases end in the same
    // nullopt. RowsReplacing relies on that to tell "no file" from "new rows" before it clears a
    // table.
    if (!csv_.LoadCsvBuffer(read_(file).value_or(""))) return std::nullopt;
    return csv_.Rows();
}

void TableLoader::LoadImgResTable() {
    for (const CsvRow& row : RowsReplacing(tables_.images, "Table/ImagRes.csv")) {
        tables_.images[row.Int("PID")] = row.Text("Img");
    }
}

void TableLoader::LoadNtfInITable() {
    for (const CsvRow& row : Rows("Table/NftTip.csv")) {
        std::string text = row.Text("des");
        // The file spells line breaks and tabs as a backslash and a letter. "\n" becomes a real
        // line break, "\t" two spaces and "\T" four.
        ZunReplace(text, "\\n", "\n");
        ZunReplace(text, "\\t", "  ");
        ZunReplace(text, "\\T", "    ");
        // The key is the pair, so the same `id` may occur under several typeids.
        tables_.notices[{row.Int("typeid"), row.Int("id")}] = {
            .text = text, .callback = row.Text("callback"), .name = row.Text("name")};
    }
}

void TableLoader::LoadKeyValueInI() {
    for (const CsvRow& row : Rows("Table/Keys.csv")) {
        // The one `value` cell is kept both as text and as a number, so readers need not convert
        // it.
        tables_.keys[row.Text("Key")] = {
            .key = row.Text("Key"), .value = row.Text("value"), .number = row.Int("value")};
    }
}

void TableLoader::LoadTipsInI() {
    for (const CsvRow& row : Rows("Table/Tips.csv")) tables_.tips.push_back(row.Text("Tips"));
}

void TableLoader::LoadWords(std::vector<std::string>& words, std::string_view file, std::string_view column) {
    for (const CsvRow& row : RowsReplacing(words, file)) {
        // An empty word would be found in every text.
        if (std::string word = row.Text(column); !word.empty()) words.push_back(std::move(word));
    }
}

void TableLoader::LoadAddrProTable() {
    for (const CsvRow& row : Rows("Table/Provinces.csv")) {
        const int id = row.Int("PID");
        tables_.provinces[id] = {.pid = id, .name = row.Text("Name")};
    }
}

void TableLoader::LoadCityMapTable() {
    for (const CsvRow& row : Rows("Table/Cities.csv")) {
        const int id = row.Int("PID");
        // The counties stay empty until LinkProvCity fills them.
        tables_.cities[id] = {.pid = id, .province = row.Int("Province"), .name = row.Text("Name")};
    }
}

void TableLoader::LoadCountyMapTable() {
    for (const CsvRow& row : Rows("Table/County.csv")) {
        const int id = row.Int("PID");
        tables_.counties[id] = {.pid = id, .city = row.Int("City"), .name = row.Text("Name")};
    }
}

// Counties must go into the cities first: the second loop copies whole cities into the provinces,
// and copies made earlier would have no counties.
void TableLoader::LinkProvCity() {
    for (const auto& [id, county] : tables_.counties) {
        // A county whose city is unknown is left out of the tree but stays in tables_.counties.
        if (CAddrCity* city = FindIn(tables_.cities, county.city)) city->counties[id] = county;
    }
    for (const auto& [id, city] : tables_.cities) {
        // This is a copy, so a later change to tables_.cities does not reach the provinces until
        // the link is made again.
        if (CAddrProv* province = FindIn(tables_.provinces, city.province)) province->cities[id] = city;
    }
}

#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "GavoUtil/formats/Csv.h"
#include "config/records/ConfigTables.h"

/// Fills the tables from their files. A missing or empty file leaves its table as it was, a missing cell reads as
/// zero, and a later row takes the place of an earlier one with the same key. Nothing stops the load.
class TableLoader {
public:
    using Read = std::function<std::optional<std::string>(std::string_view name)>;
    /// Where a bad row is told of. Some loaders write to the game's log, the others only to the standard output.
    enum class ReportTo { Log, StandardOutput };
    using Report = std::function<void(ReportTo where, const std::string& problem)>;

    TableLoader(ConfigTables& tables, Read read, Report report)
        : tables_(tables), read_(std::move(read)), report_(std::move(report)) {}

    /// `today` places the weekday tournaments in the current week.
    void LoadAll(const std::tm& today);

    void LoadBoardInI();

    /// The score shop is not on sale, so LoadAll leaves it out.
    void LoadItmScoreTable();

    void LoadAnteUpInI(const std::string& file, std::vector<CZnAnteUp>& steps);
    void LoadShareInI(const std::string& file, std::vector<CZnShareProg>& shares);
    void LoadShareInI(const std::string& file, std::vector<float>& rates);

private:
    /// The file's rows, good until the next call; nothing when it is missing or empty.
    std::optional<std::vector<CsvRow>> Open(std::string_view file);
    std::vector<CsvRow> Rows(std::string_view file) { return Open(file).value_or(std::vector<CsvRow>{}); }

    /// As Rows, for a table that the file replaces whole.
    template <class Table>
    std::vector<CsvRow> RowsReplacing(Table& table, std::string_view file) {
        auto rows = Open(file);
        if (!rows) return {};
        table.clear();
        return *rows;
    }

    // TableLoader.cpp
    void LoadImgResTable();
    void LoadNtfInITable();
    void LoadKeyValueInI();
    void LoadTipsInI();
    void LoadWords(std::vector<std::string>& words, std::string_view file, std::string_view column);
    void LoadShildName() { LoadWords(tables_.blockedNames, "Table/shieldName.csv", "name"); }
    void LoadQuickChat() { LoadWords(tables_.quickChat, "Table/QuickTalk.csv", "Content"); }
    void LoadRiskWord() { LoadWords(tables_.riskWords, "Table/RiskWord.csv", "word"); }
    void LoadAddrProTable();
    void LoadCityMapTable();
    void LoadCountyMapTable();
    void LinkProvCity();

    // LoadPlay.cpp
    void LoadChampInI(const std::tm& today);
    void LoadChampSchedules();
    void LoadHelpCrdTable();
    void LoadDeal(std::map<int, HelpDealCard>& deal, std::string_view file);
    void LoadHelpTestCrd() { LoadDeal(tables_.helpTestCards, "Table/HelpTestCard.csv"); }
    void LoadHelpChengCrd() { LoadDeal(tables_.helpChengCards, "Table/HelpChengPai.csv"); }
    void LoadHelpBaoCrd() { LoadDeal(tables_.helpBaoCards, "Table/HelpBaoPai.csv"); }
    void LoadHelpBaoCrd2() { LoadDeal(tables_.helpBaoCards2, "Table/HelpBaoPai2.csv"); }

    // LoadShop.cpp
    void LoadItemInI();
    void LoadGemExchTable();
    void LoadShopInIInI();
    void LoadIconInIInI();
    void LoadIntActItemInI();
    void LoadSignInInI();
    void LoadTaskInI();
    void LoadLvlInI();
    void LoadActiveInI();
    CZnItmT TransToItemT(int id, const std::string& text) const;
    TaskKind TransToTaskT(int id, const std::string& text) const;
    ThrownItemKind TransToUsItemT(int id, const std::string& text) const;

    ConfigTables& tables_;
    Read read_;
    Report report_;
    CZunCsvUtl csv_;
};

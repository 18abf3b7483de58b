/*
 * Drives the saving and loading of the hand history through the global data manager and checks the
 * result on disk. The constructor loads the history of account 42 from a temporary folder, the
 * tests then play tables and save, and TablesOnDisk reads the file back by itself, so that memory
 * and disk can be compared.
 */
#include "model/store/HistoryFile.h"

#include "engine/base/SafeFile.h"
#include "tests/model/ModelFixture.h"

namespace {

class HistoryFile : public ModelFixture {
protected:
    HistoryFile() { g_pDTMng->LoadTableHis(); }

    static void PlayAt(int32_t tableId) { g_pDTMng->AddTableHis({.tableId = tableId}, {{.accountId = kMe}}); }
    static size_t TablesOnDisk() {
        HandHistory history;
        ReadPokerHis(kMe, history);
        return history.size();
    }

    const std::filesystem::path file_ = folder_ / "Poker042.data";
};

TEST_F(HistoryFile, OnlyAChangeIsWrittenAndForTheAccountThatWasLoaded) {
    PlayAt(1);
    g_pDTMng->SaveTableHis();
    EXPECT_TRUE(std::filesystem::remove(file_));
    g_pDTMng->SaveTableHis();
    EXPECT_FALSE(exists(file_));

    PlayAt(2);
    // The player goes first, so the save made while the manager is destroyed has to go by the
    // account loaded earlier.
    g_pSelf.reset();
    CZunDTMng::destroy();
    EXPECT_EQ(TablesOnDisk(), 2U);
}

TEST_F(HistoryFile, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    PlayAt(1);
    g_pDTMng->SaveTableHis();
    const std::filesystem::path inTheWay = file_.string() + ".tmp";
    // A directory under the temporary name makes the next write fail.
    create_directory(inTheWay);
    PlayAt(2);
    g_pDTMng->SaveTableHis();
    EXPECT_EQ(TablesOnDisk(), 1U);

    remove(inTheWay);
    g_pDTMng->SaveTableHis();
    EXPECT_EQ(TablesOnDisk(), 2U);
}

TEST_F(HistoryFile, ADamagedFileIsSetAsideAndItsWholeTablesLiveOn) {
    PlayAt(1);
    PlayAt(2);
    g_pDTMng->SaveTableHis();
    // One byte short, the second table is cut and only the first is still whole.
    resize_file(file_, file_size(file_) - 1);
    const auto damaged = engine::readWholeFile(file_);

    g_pDTMng->LoadTableHis();
    EXPECT_EQ(g_pDTMng->history.size(), 1U);
    EXPECT_EQ(TablesOnDisk(), 1U);
    EXPECT_EQ(engine::readWholeFile(file_.string() + ".damaged-1"), damaged);
}

}  // namespace

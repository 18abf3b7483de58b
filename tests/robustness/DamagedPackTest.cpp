// The game launched with a damaged resource pack: the package's own pack is named and refused, and a damaged copy of
// it in the data folder is made again.

#include <gmock/gmock.h>

#include <cstdio>
#include <random>

#include "GavoUtil/Settings.h"
#include "engine/base/SafeFile.h"
#include "host/desktop/LaunchOptions.h"
#include "platform/FileLookup.h"
#include "platform/shell/Application.h"
#include "tests/support/DataFolderTest.h"
#include "tools/drive/Journeys.h"

namespace {

namespace fs = std::filesystem;

std::string ShippedPack() {
    return *engine::readWholeFile(desktop::PackageFolder() / kResourcePackName);
}

int32_t WordAt(const std::string& bytes, size_t at) {
    int32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

/// The driver as an installed program: it finds its package beside its own folder, so a copy of it in a folder of
/// ours reads the pack that we put there.
class Installed {
public:
    Installed() {
        fs::create_directories(folder_ / "bin");
        fs::create_directories(folder_ / "package");
        std::error_code failed;
        fs::create_hard_link(GAVO_DRIVE, Program(), failed);
        if (failed) fs::copy_file(GAVO_DRIVE, Program());
    }

    fs::path Program() const { return folder_ / "bin/gavo-drive"; }
    fs::path Pack() const { return folder_ / "package" / kResourcePackName; }

    /// Launches it with no script, and answers its exit status and what it printed.
    std::pair<int, std::string> Launch() const {
        // With a server of its own it would refuse the pack first.
        const std::string command = "'" + Program().string() + "' --data-dir '" + (folder_ / "data").string() +
                                    "' --server 127.0.0.1:9 </dev/null 2>&1";
        std::FILE* program = ::popen(command.c_str(), "r");
        std::string output;
        for (int byte = 0; (byte = std::fgetc(program)) != EOF;) output += static_cast<char>(byte);
        return {::pclose(program), output};
    }

private:
    TempFolder folder_;
};

TEST(DamagedPack, CutAnywhereItIsNamedInOneLineAndTheGameStops) {
    const std::string whole = ShippedPack();
    const size_t index = static_cast<size_t>(WordAt(whole, 4));
    const size_t firstFile = static_cast<size_t>(WordAt(whole, index + 260 + 12));
    std::vector<size_t> cuts = {0, 8, 12, firstFile, index, index + 276, whole.size() - 1};
    std::mt19937 random(29);
    for (int draw = 0; draw < 3; ++draw)
        cuts.push_back(std::uniform_int_distribution<size_t>(13, whole.size() - 1)(random));

    const Installed game;
    ASSERT_TRUE(engine::writeFileSafely(game.Pack(), whole));
    const auto [wholeStatus, wholeOutput] = game.Launch();
    EXPECT_EQ(wholeStatus, 0) << wholeOutput;
    for (const size_t cut : cuts) {
        ASSERT_TRUE(engine::writeFileSafely(game.Pack(), std::string_view(whole).substr(0, cut)));
        const auto [status, output] = game.Launch();
        EXPECT_NE(status, 0) << "cut at " << cut;
        EXPECT_THAT(output, testing::HasSubstr(game.Pack().string())) << "cut at " << cut;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(DamagedPack, ADamagedCopyInTheDataFolderIsMadeAgainAtTheNextLaunch) {
    const std::string shipped = ShippedPack();
    const struct {
        const char* damage;
        std::string bytes;
    } copies[] = {
        {"cut", shipped.substr(0, shipped.size() / 2)},
        {"one byte changed", std::string(shipped).replace(shipped.size() / 2, 1, 1, ~shipped[shipped.size() / 2])},
    };
    drive::Driver game;
    drive::EnterHall(game);
    const fs::path copy = game.DataFolder() / kResourcePackName;
    for (const auto& [damage, bytes] : copies) {
        // In place of the copy that the running game has open.
        ASSERT_TRUE(engine::writeFileSafely(copy, bytes));
        game.Restart();
        drive::EnterHall(game);
        EXPECT_TRUE(engine::readWholeFile(copy) == shipped) << damage;
    }
}

// Where the package's pack cannot be compared cheaply, the copy is at least checked as a pack.
using PackCopy = DataFolderTest;

TEST_F(PackCopy, ACopyMarkedAsMadeThatIsCutIsMadeAgain) {
    engine::files::setFolders(desktop::PackageFolder(), data_.Path());
    const std::string shipped = ShippedPack();
    SetZunInt(setting::kPackCopied, 1);
    Write(data_ / kResourcePackName, std::string_view(shipped).substr(0, shipped.size() - 1));
    EXPECT_TRUE(engine::start(std::make_unique<GavoApplication>()));
    EXPECT_TRUE(engine::readWholeFile(data_ / kResourcePackName) == shipped);
    engine::shutDown();
}

}  // namespace

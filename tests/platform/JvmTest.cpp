#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/base/SafeFile.h"
#include "tests/support/TempFolder.h"

namespace {

/// The output without the game's own log lines, which a refused start writes.
std::string WithoutGameLog(const std::string& output) {
    std::istringstream lines(output);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("GAVOGAME: ")) continue;
        kept += kept.empty() ? line : "\n" + line;
    }
    return kept;
}

}  // namespace

// The checks themselves are in jvm/gavo/SeamCheck.java. Any complaint of -Xcheck:jni shows in the output.
TEST(Jvm, LoadsTheLibraryAndCrossesTheSeamBothWays) {
    const TempFolder folder;
    const std::string output = folder / "output";
    const std::string command = GAVO_SEAM_CHECK " '" + (folder / "data").string() + "' >'" + output + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(WithoutGameLog(engine::readWholeFile(output).value_or("")), "all checks passed");
}

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/SafeFile.h"
#include "tests/support/TempFolder.h"

// The checks themselves are in jvm/gavo/SeamCheck.java. Any complaint of -Xcheck:jni shows in the output.
TEST(Jvm, LoadsTheLibraryAndCrossesTheSeamBothWays) {
    const TempFolder folder;
    const std::string output = folder / "output";
    const std::string command = GAVO_SEAM_CHECK " '" + (folder / "data").string() + "' >'" + output + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(engine::readWholeFile(output), "all checks passed");
}

/*
 * Checks against real files in a temporary folder that a failed write leaves the old content and
 * that files set aside get a new number each time.
 */
#include "engine/base/SafeFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(SafeFile, AFailedWriteKeepsTheOldContent) {
    const TempFolder folder;
    ASSERT_TRUE(writeFileSafely(folder / "file", "old"));
    // A folder under the temporary file's name makes the second write fail.
    std::filesystem::create_directory(folder / "file.tmp");

    EXPECT_FALSE(writeFileSafely(folder / "file", "new"));
    EXPECT_EQ(readWholeFile(folder / "file"), "old");
}

TEST(SafeFile, SettingAsideNeverOverwrites) {
    const TempFolder folder;
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(writeFileSafely(folder / "file", content));
        ASSERT_TRUE(setAside(folder / "file"));
    }
    // Setting aside moves the file, so nothing is left under its own name.
    EXPECT_EQ(readWholeFile(folder / "file"), std::nullopt);
    EXPECT_EQ(readWholeFile(folder / "file.damaged-1"), "first");
    EXPECT_EQ(readWholeFile(folder / "file.damaged-2"), "second");
}

}  // namespace
}  // namespace engine

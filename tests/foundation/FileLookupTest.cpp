/*
 * Checks the order in which a resource is looked up and what is logged when the pack cannot be
 * opened. The same names are written to several places with different contents, so the bytes
 * returned tell which place answered.
 */
#include "platform/FileLookup.h"

#include "GavoUtil/FileData.h"
#include "tests/foundation/PackBuilder.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/LogCapture.h"

using FileLookup = DataFolderTest;

TEST_F(FileLookup, AsksTheUpdateFolderThenThePackThenThePackage) {
    Write(data_ / kResourcePackName, PackBuilder({{"T/a", "pack"}, {"T/b", "pack"}}).bytes);
    for (const char* name : {"T/a", "T/b", "T/c"}) Write(package_ / name, "package");
    Write(data_ / "ResUpdate/T/a", "update");

    ASSERT_TRUE(OpenResource(kResourcePackName));
    EXPECT_EQ(ZunGetFileData("T/a"), "pack") << "the update folder is off at first";
    UseUpdateFolder(true);
    EXPECT_EQ(ZunGetFileData("T/a"), "update");
    EXPECT_EQ(ZunGetFileData("T/b"), "pack");
    EXPECT_EQ(ZunGetFileData("T/c"), "package");
    // T is a folder, not a file, so there is no data.
    EXPECT_EQ(ZunGetFileData("T"), std::nullopt);

    // The pack answered for this name a moment ago; the new file still wins, so the earlier answer
    // must not be remembered.
    Write(data_ / "ResUpdate/T/b", "later update");
    EXPECT_EQ(ZunGetFileData("T/b"), "later update");
    CloseResources();
}

TEST_F(FileLookup, WorksWithoutAPack) {
    Write(data_ / "ResUpdate/a", "update");
    EXPECT_FALSE(OpenResource(kResourcePackName));
    EXPECT_EQ(ZunGetFileData("a"), std::nullopt) << "the update folder is off at first";
    UseUpdateFolder(true);
    EXPECT_EQ(ZunGetFileData("a"), "update");
    CloseResources();
}

TEST_F(FileLookup, SaysInOneLineWhyAPackIsNotOpened) {
    const std::string path = GetWritablePath().append(kResourcePackName);
    // The case without a file has to come first, as the pack written by the second one stays in
    // the folder. Five bytes fall short of the 12 of the header.
    const struct {
        std::optional<std::string> pack;
        std::string line;
    } cases[] = {
        {std::nullopt, "===> OpenProvider(): false nf = " + path + "\n"},
        {std::string(5, '\0'), path + " is refused: it is shorter than its header"},
    };
    for (const auto& [pack, line] : cases) {
        if (pack) Write(path, *pack);
        const LogCapture log;
        EXPECT_FALSE(OpenResource(kResourcePackName));
        EXPECT_EQ(log.lines, std::vector{line});
        CloseResources();
    }
}

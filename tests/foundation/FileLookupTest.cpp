#include "platform/FileLookup.h"

#include "GavoUtil/FileData.h"
#include "tests/foundation/PackBuilder.h"
#include "tests/support/DataFolderTest.h"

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
    EXPECT_EQ(ZunGetFileData("T"), std::nullopt);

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

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "GavoUtil/formats/ResourcePack.h"
#include "tests/foundation/PackBuilder.h"
#include "tests/support/TempFolder.h"

namespace {

class Pack : public testing::Test {
protected:
    ResourcePack Open(const std::string& bytes) {
        std::ofstream(folder_ / "pack", std::ios::binary) << bytes;
        ResourcePack pack;
        EXPECT_TRUE(pack.Open(folder_ / "pack"));
        return pack;
    }

    TempFolder folder_;
};

TEST_F(Pack, FindsNamesExactlyAndPrefersTheLaterEntry) {
    const ResourcePack pack = Open(PackBuilder({{"Img/a.png", "old"}, {"empty", ""}, {"Img/a.png", "new"}}).bytes);
    EXPECT_EQ(pack.Read("Img/a.png"), "new");
    EXPECT_EQ(pack.Read("Img\\a.png"), "new");
    EXPECT_EQ(pack.Read("empty"), "");
    EXPECT_EQ(pack.Read("img/a.png"), std::nullopt);
    EXPECT_EQ(pack.Read("./Img/a.png"), std::nullopt);
    EXPECT_FALSE(ResourcePack().Open(folder_ / "missing"));
}

TEST_F(Pack, BelievesNoNumberBeyondTheFile) {
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
    const struct {
        size_t field;
        int32_t lie;
        std::optional<std::string> expected;
    } cases[] = {
        {PackBuilder::kCountAt, kHuge, "hello"},  {PackBuilder::kCountAt, -1, {}},
        {PackBuilder::kIndexOffsetAt, kHuge, {}}, {PackBuilder::kIndexOffsetAt, -1, {}},
        {PackBuilder::kIndexLengthAt, kHuge, {}}, {PackBuilder::kIndexLengthAt, -1, {}},
        {PackBuilder::kIndexLengthAt, 275, {}},   {PackBuilder::kOffsetAt, kHuge, {}},
        {PackBuilder::kOffsetAt, -1, {}},         {PackBuilder::kLengthAt, kHuge, {}},
        {PackBuilder::kLengthAt, -1, {}},         {PackBuilder::kLengthAt, 2, "he"},
        {PackBuilder::kSizeAt, kHuge, "hello"},   {PackBuilder::kSizeAt, 4, "hell"},
        {PackBuilder::kSizeAt, -1, {}},
    };
    for (const auto& [field, lie, expected] : cases) {
        EXPECT_EQ(Open(PackBuilder({{"a", "hello"}}).Put(field, lie).bytes).Read("a"), expected) << field << "=" << lie;
    }
}

TEST_F(Pack, SurvivesTruncationAndAnUnterminatedName) {
    const std::string name(260, 'n');
    const std::string whole = PackBuilder({{name, "hello"}}).bytes;
    EXPECT_EQ(Open(whole).Read(name), "hello");
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(Open(whole.substr(0, length)).Read(name), std::nullopt) << length;
    }
}

}  // namespace

/*
 * Checks which packs are accepted and what can be read from them, using packs built in memory,
 * damaged on purpose and written to a temporary folder. A damaged number has one of two outcomes:
 * the pack still opens and reads are limited to what is there, or the whole pack is refused and
 * FindDamage says why. Several packs can be open in one object, and a later one is searched first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "GavoUtil/formats/ResourcePack.h"
#include "tests/foundation/PackBuilder.h"
#include "tests/support/TempFolder.h"

namespace {

class Pack : public testing::Test {
protected:
    /// A file of its own for each pack, since a pack keeps its file open.
    std::string Write(const std::string& bytes) {
        const std::string path = folder_ / ("pack" + std::to_string(++files_));
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a caller opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ResourcePack Open(const std::string& bytes) {
        ResourcePack pack;
        EXPECT_TRUE(pack.Open(Write(bytes)));
        return pack;
    }

    TempFolder folder_;
    int files_ = 0;
};

TEST_F(Pack, FindsNamesExactlyAndPrefersTheLaterEntry) {
    const ResourcePack pack = Open(PackBuilder({{"Img/a.png", "old"}, {"empty", ""}, {"Img/a.png", "new"}}).bytes);
    EXPECT_EQ(pack.Read("Img/a.png"), "new");
    // A backslash in the requested name matches a slash in the pack. Case and a leading ./ are not
    // evened out, as the next reads show.
    EXPECT_EQ(pack.Read("Img\\a.png"), "new");
    EXPECT_EQ(pack.Read("empty"), "");
    EXPECT_EQ(pack.Read("img/a.png"), std::nullopt);
    EXPECT_EQ(pack.Read("./Img/a.png"), std::nullopt);
    EXPECT_FALSE(ResourcePack().Open(folder_ / "missing"));
}

TEST_F(Pack, APackOpenedLaterWinsOnlyForTheNamesItHolds) {
    ResourcePack pack;
    ASSERT_TRUE(pack.Open(Write(PackBuilder({{"a", "first"}, {"b", "first"}}).bytes)));
    ASSERT_TRUE(pack.Open(Write(PackBuilder({{"a", "second"}}).bytes)));
    EXPECT_EQ(pack.Read("a"), "second");
    EXPECT_EQ(pack.Read("b"), "first");
}

TEST_F(Pack, BelievesNoNumberBeyondTheFile) {
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
    const struct {
        size_t field;
        int32_t lie;
        std::optional<std::string> expected;
    } cases[] = {
        {PackBuilder::kCountAt, kHuge, "hello"}, {PackBuilder::kCountAt, -1, {}},
        {PackBuilder::kIndexLengthAt, 275, {}},  {PackBuilder::kLengthAt, 2, "he"},
        {PackBuilder::kSizeAt, kHuge, "hello"},  {PackBuilder::kSizeAt, 4, "hell"},
        {PackBuilder::kSizeAt, -1, {}},
    };
    // Each pack opens despite its false number. The smaller of the two sizes limits the text: with
    // hello, a length of 2 gives he, a size of 4 gives hell, and a huge size still gives the five
    // bytes there are. A negative size or count finds nothing.
    for (const auto& [field, lie, expected] : cases) {
        EXPECT_EQ(Open(PackBuilder({{"a", "hello"}}).Put(field, lie).bytes).Read("a"), expected) << field << "=" << lie;
    }
}

TEST_F(Pack, RefusesAPackWhoseIndexOrFilesLieOutsideIt) {
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
    // Adding one entry's size to a field's position reaches the same field of the next entry, so 2
    // * kSecond addresses the third.
    constexpr size_t kSecond = PackBuilder::kEntryBytes;
    const struct {
        size_t field;
        int32_t lie;
        std::string_view damage;
    } cases[] = {
        {PackBuilder::kIndexOffsetAt, kHuge, "index"},       {PackBuilder::kIndexOffsetAt, -1, "index"},
        {PackBuilder::kIndexLengthAt, kHuge, "index"},       {PackBuilder::kIndexLengthAt, -1, "index"},
        {kSecond + PackBuilder::kOffsetAt, kHuge, "file 2"}, {kSecond + PackBuilder::kOffsetAt, -1, "file 2"},
        {kSecond + PackBuilder::kLengthAt, kHuge, "file 2"}, {kSecond + PackBuilder::kLengthAt, -1, "file 2"},
        {2 * kSecond + PackBuilder::kLengthAt, 2, "file 3"},
    };
    // The pack holding z is opened first, so that a refusal can be seen to leave earlier packs
    // usable and to add no entry of its own, not even the undamaged a.
    for (const auto& [field, lie, damage] : cases) {
        ResourcePack pack;
        ASSERT_TRUE(pack.Open(Write(PackBuilder({{"z", "before"}}).bytes)));
        const std::string path = Write(PackBuilder({{"a", "hello"}, {"b", "bye"}, {"c", "!"}}).Put(field, lie).bytes);
        EXPECT_FALSE(pack.Open(path)) << field << "=" << lie;
        // A pack without any finding turns into an empty text here and fails the match, instead of
        // throwing.
        EXPECT_THAT(ResourcePack::FindDamage(path).value_or(""), testing::HasSubstr(damage)) << field << "=" << lie;
        EXPECT_EQ(pack.Read("a"), std::nullopt) << "nothing of a refused pack is used";
        EXPECT_EQ(pack.Read("z"), "before") << "a pack opened before stays";
    }
}

TEST_F(Pack, RefusesEveryCutAndReadsAnUnterminatedName) {
    // A name this long leaves no room for a terminator in its field, so the reader has to stop at
    // the field's end.
    const std::string name(260, 'n');
    const std::string whole = PackBuilder({{name, "hello"}}).bytes;
    EXPECT_EQ(Open(whole).Read(name), "hello");
    EXPECT_EQ(ResourcePack::FindDamage(Write(whole)), std::nullopt);
    // Tries every proper prefix, from no bytes to all but the last one, each in a new file.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(ResourcePack().Open(Write(whole.substr(0, length)))) << length;
    }
    EXPECT_EQ(ResourcePack::FindDamage(Write("")), "it is shorter than its header");
    EXPECT_EQ(ResourcePack::FindDamage(folder_ / "missing"), "it cannot be read");
}

}  // namespace

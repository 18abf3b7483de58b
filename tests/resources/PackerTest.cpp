/*
 * Runs the real packer script on small sources written into a temporary folder and reads the
 * resulting pack with the game's own reader. The tests cover repeatable output, rebuilding after
 * changes, the layout of the picture atlas and the messages for faulty sources. Each build gets a
 * cache and a stamp named after its pack, so builds of the same pack share them and builds of
 * different packs do not. Error output goes to a file that each run overwrites.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include "GavoUtil/formats/ResourcePack.h"
#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"
#include "tests/support/TempFolder.h"

using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string Quoted(const fs::path& path) {
    // The blanks on both sides let the pieces of a command be joined directly. The path itself
    // must not contain a single quote.
    return " '" + path.string() + "' ";
}

/// Runs the packer on a small resources folder of the test's own.
class Packer : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((sources_ / name).parent_path());
        // Replaces the file if it exists, which is how the tests change a source between builds.
        std::ofstream(sources_ / name) << text;
    }

    bool Run(const std::string& arguments) {
        const auto command = Quoted(GAVO_SOURCE "/scripts/art") + arguments + " 2>" + Quoted(folder_ / "errors");
        // Zero means that the script ran and succeeded; a script that cannot be started gives
        // another value.
        return std::system(command.c_str()) == 0;
    }

    /// Builds with a cache and a stamp that belong to the given pack alone.
    bool Build(const std::string& pack = "pack") {
        // The script inherits this process's environment, so the variable is removed to leave the
        // --cache argument as the only cache named.
        unsetenv("GAVO_PACK_CACHE");
        return Run("--resources" + Quoted(sources_) + "--cache" + Quoted(folder_ / (pack + ".cache")) + "build" +
                   Quoted(folder_ / pack) + "--stamp" + Quoted(folder_ / (pack + ".stamp")));
    }

    std::optional<std::string> Packed(std::string_view name) {
        ResourcePack pack;
        // Opens the pack anew at each call, so it always shows the latest build. An unreadable
        // pack and a missing name both give nothing.
        return pack.Open(folder_ / "pack") ? pack.Read(name) : std::nullopt;
    }

    std::string Errors() const { return Slurp(folder_ / "errors"); }

    TempFolder folder_;
    fs::path sources_ = folder_ / "resources";
};

TEST_F(Packer, TwoColdBuildsGiveTheSameBytes) {
    Write("a.art", "a.png 120x48 button \"确定 OK\" pressed=b.png\n");
    Write("a.anim", "animation spin\n frame dot 9x9 glow\n movement turn 1\n  bone dot x=\"0:0 1:9\"\n");
    Write("a.sound", "a.mp3 0.3 reverb=30\n bell C5\n noise 900\n");
    // Two pack names mean two caches, so the second build cannot take over results from the first.
    ASSERT_TRUE(Build("first") && Build("second")) << Errors();
    EXPECT_TRUE(Slurp(folder_ / "first") == Slurp(folder_ / "second"));
}

TEST_F(Packer, TheGamesSourcesGiveTheSamePackAgain) {
    // No --resources here, so the script uses its default sources. It also gets the cache given to
    // this test program, unlike the builds above.
    ASSERT_TRUE(Run("--cache" + Quoted(GAVO_PACK_CACHE) + "build" + Quoted(folder_ / "again"))) << Errors();
    // Comparing inside EXPECT_TRUE avoids printing two whole packs when they differ.
    EXPECT_TRUE(Slurp(folder_ / "again") == Slurp(GAVO_PACK));
}

TEST_F(Packer, FollowsChangedDeletedAndOverridingFiles) {
    Write("a.art", "@ground 4x4 fill #FF0000\na.png use @ground\n");
    Write("b.art", "b.png 4x4 fill\nc.png 4x4 fill\n");
    ASSERT_TRUE(Build()) << Errors();
    ASSERT_TRUE(Packed("b.png"));

    // Only the template's colour changes, while the line of a.png stays the same. The cached
    // picture must still be drawn again because of what it uses.
    Write("a.art", "@ground 4x4 fill #0000FF\na.png use @ground\n");
    ASSERT_TRUE(Build());
    const auto pixels = engine::Image::decode(Packed("a.png").value()).value().rgba;
    // The first pixel in RGBA order: full blue and opaque.
    EXPECT_THAT(std::span(pixels).first(4), testing::ElementsAre(0, 0, 255, 255));

    Write("override/a.png", "another artist's");
    fs::remove(sources_ / "b.art");
    ASSERT_TRUE(Build());
    // The override wins over the drawing in a.art and is packed byte for byte, although its text
    // is no picture at all.
    EXPECT_EQ(Packed("a.png"), "another artist's");
    // The cache may still know b.png from the first build, but a picture whose source is gone must
    // not be packed.
    EXPECT_FALSE(Packed("b.png"));
}

TEST_F(Packer, SmallPicturesShareAnAtlasInsideABorderOfTheirEdges) {
    // The gradient and the green top row make neighbouring edge pixels of a.png differ, so a
    // wrongly copied border shows. The others are a half transparent picture, one with an opaque
    // middle, and one too large for the atlas.
    Write("a.art",
          "a.png 6x4\n fill across(#FF0000,#0000FF)\n fill #00FF00 box=0,0,6,1\nb.png 5x5 fill #FFFFFF/50\n"
          "c.png 140x100\n fill #FFFFFF/50\n fill #FF0000 box=10,10,120,80\nlarge.png 400x300 fill\n");
    ASSERT_TRUE(Build()) << Errors();
    std::map<std::string, std::vector<std::string>> index;
    std::istringstream lines(Packed("Atlas/index.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        // The first word is the name, and the remaining words become fields counted from 0.
        index[name] = {std::istream_iterator<std::string>(words), {}};
    }
    // Three of the four pictures: large.png must not be listed.
    ASSERT_EQ(index.size(), 3u);
    ASSERT_TRUE(index.contains("a.png") && index.contains("b.png") && index.contains("c.png"));
    // The index says where each lies, its ink, whether it is opaque, which file it was made from, and the box that
    // hides what lies under it: the whole of an opaque picture, none of a small or see-through one.
    const std::vector<std::string>& a = index["a.png"];
    ASSERT_EQ(a.size(), 16u);
    // The ink box starts at -1, -1 and measures 8 by 6, which is the 6x4 picture with one pixel of
    // border on each side.
    EXPECT_THAT(std::vector(a.begin() + 3, a.begin() + 11),
                testing::ElementsAre("6", "4", "-1", "-1", "8", "6", "1", std::to_string(Packed("a.png")->size())));
    EXPECT_THAT(std::vector(a.begin() + 12, a.end()), testing::ElementsAre("0", "0", "6", "4"));
    EXPECT_EQ(index["b.png"][9], "0");
    EXPECT_THAT(std::vector(index["b.png"].begin() + 12, index["b.png"].end()),
                testing::ElementsAre("0", "0", "0", "0"));
    // For a picture with an opaque middle, the packer finds the box that the game finds in the picture's own file.
    const std::vector<std::string>& c = index["c.png"];
    const engine::Rect hiding =
        engine::make<engine::Texture>(engine::Image::decode(Packed("c.png").value()).value())->hidingArea();
    // The opaque box 10, 10, 120, 80 loses one pixel on each side: it starts at 11, 11 and
    // measures 120 - 2 = 118 by 80 - 2 = 78.
    EXPECT_EQ(hiding, engine::Rect(11, 11, 118, 78));
    EXPECT_EQ(engine::Rect(std::stof(c[12]), std::stof(c[13]), std::stof(c[14]), std::stof(c[15])), hiding);

    const engine::Image atlas = engine::Image::decode(Packed(a[0]).value()).value();
    const engine::Image alone = engine::Image::decode(Packed("a.png").value()).value();
    const int left = std::stoi(a[1]);
    const int top = std::stoi(a[2]);
    const auto pixel = [](const engine::Image& image, int x, int y) {
        // Four bytes per pixel, row by row: in a picture 6 wide, pixel (2, 1) starts at byte (1 *
        // 6 + 2) * 4 = 32.
        return std::span(image.rgba).subspan(static_cast<size_t>((y * image.width + x) * 4), 4);
    };
    // Both loops run one pixel beyond the picture on each side, 8 by 6 in all. Clamping gives the
    // edge pixel expected there: (-1, 4) must look like (0, 3). Such a border keeps smoothed
    // drawing from picking up a neighbour's colours.
    for (int y = -1; y <= alone.height; ++y) {
        for (int x = -1; x <= alone.width; ++x) {
            const auto want = pixel(alone, std::clamp(x, 0, alone.width - 1), std::clamp(y, 0, alone.height - 1));
            EXPECT_TRUE(std::ranges::equal(pixel(atlas, left + x, top + y), want)) << x << ", " << y;
        }
    }
}

TEST_F(Packer, ABadSourceFailsWithItsFileAndLine) {
    const struct {
        std::string file, text, place, problem;
    } cases[] = {
        {"b.art", "\na.png 4x4 fill", "b.art:2:", "already defined at resources/a.art:1"},
        {"b.art", "b.png 4x4 buton", "b.art:1:", "unknown template 'buton'"},
        {"b.art", "b.png 4x4\n fill\n fill colour=red", "b.art:3:", "unknown option 'colour'"},
        {"b.art", "b.png 4x4\n fill mauve", "b.art:2:", "unknown colour 'mauve'"},
        {"b.art", "b.png 4x4\n <path d=\"M0 0/>", "b.art:2:", "not well-formed"},
        {"b.art", "for n in 1..2\n b{m}.png 4x4 fill", "b.art:2:", "'m' is not defined"},
        {"b.art", "b.png use b.png", "b.art:1:", "made of itself"},
        {"b.art", "b.png 60x20 paragraph \"这一段话太长，放不下\"", "b.art:1:", "needs a height"},
        {"b.anim", "animation b\n movement m 1\n  bone lost", "b.anim:3:", "'lost' is neither"},
        {"b.anim", "animation b\n movement m 1\n  bone x=\"1:0 0:1\"", "b.anim:3:", "do not rise"},
        {"b.anim", "particles b.plist frames=a.png\n sped=3", "b.anim:2:", "unknown option 'sped'"},
        {"b.sound", "b.mp3 1\n kazoo C5", "b.sound:2:", "unknown voice 'kazoo'"},
        {"tables/B.csv", "\xEF\xBB\xBFPID", "B.csv:1:", "byte-order mark"},
        {"tables/B.csv", "PID,Name\n1,\xC0\xAF", "B.csv:2:", "not UTF-8"},
    };
    // Stays in place for all cases. It is faultless itself, and the first case needs it to define
    // a.png twice.
    Write("a.art", "a.png 4x4 fill\n");
    for (const auto& bad : cases) {
        Write(bad.file, bad.text);
        EXPECT_FALSE(Build()) << bad.text;
        EXPECT_THAT(Errors(), testing::AllOf(HasSubstr(bad.place), HasSubstr(bad.problem)));
        // Removes the faulty file, so that the next case fails for its own reason only.
        fs::remove(sources_ / bad.file);
    }
    // No build here succeeded, and a failed one must not leave a pack behind.
    EXPECT_FALSE(fs::exists(folder_ / "pack"));
}

}  // namespace

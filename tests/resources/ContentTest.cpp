/*
 * Goes through the built pack and checks that its content is usable by the game: pictures, card
 * faces, number fonts, animations, particle effects and sounds. Files are mostly found by suffix,
 * so new ones are covered without a change here, while fixed lists name the pictures that have
 * special demands. Direct reads go through the fixture, and engine loaders find the same pack
 * through its lookup.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "GavoUtil/text/Format.h"
#include "engine/animation/Particles.h"
#include "engine/animation/SkeletonData.h"
#include "engine/draw/Image.h"
#include "engine/services/Audio.h"
#include "tests/resources/BuiltPack.h"

using testing::IsEmpty;

namespace {

using Content = BuiltPack;

/// How many pixels are not wholly transparent, and how many not wholly opaque.
struct Coverage {
    // The two counts can overlap: a pixel with alpha 128 adds to both.
    int showing = 0;
    int translucent = 0;
};

Coverage CoverageOf(const engine::Image& image) {
    Coverage coverage;
    // Each pixel is four bytes, red, green, blue and alpha, so the alpha values lie at 3, 7, 11
    // and so on.
    for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        coverage.showing += image.rgba[alpha] > 0;
        coverage.translucent += image.rgba[alpha] < 255;
    }
    return coverage;
}

TEST_F(Content, EveryPictureDecodes) {
    for (const auto& name : NamesEndingIn(".png")) EXPECT_TRUE(engine::Image::decode(Read(name))) << name;
}

TEST_F(Content, BackgroundsCoverTheWholeScreen) {
    for (const char* name : {"bkg_General", "bkg_play001", "bkgFantasy", "bkg_playcardpt", "bkg_playcardbz"}) {
        // For a picture that does not decode, value() throws and the test ends there.
        const auto image = engine::Image::decode(Read(Format("BigBkg/%s.png", name))).value();
        EXPECT_EQ(std::pair(image.width, image.height), std::pair(1136, 640)) << name;
        EXPECT_EQ(CoverageOf(image).translucent, 0) << name;
    }
}

TEST_F(Content, StencilsAreOpenWhereTheContentShows) {
    for (const char* name : {"SmallImg/bkgIconCircle2.png", "ImgIcon/img_LittleBtn_mask.png"}) {
        const auto image = engine::Image::decode(Read(name)).value();
        // The middle must be wholly transparent and the corner wholly opaque. An inverted mask
        // would fail both checks.
        EXPECT_EQ(image.alphaAt(image.width / 2, image.height / 2), 0) << name;
        EXPECT_EQ(image.alphaAt(0, 0), 255) << name;
    }
}

TEST_F(Content, NoTwoCardsOfADeckLookAlike) {
    const std::vector<std::string> fourColours = {"spade0", "heart0", "club0", "diamond0"};
    const std::vector<std::string> both = {"spade0", "heart0", "club0", "diamond0", "blackClub0", "redDiamond0"};
    const std::map<std::string, std::vector<std::string>> decks = {
        {"one", both},
        {"two", {"spade00", "heart00", "club00", "diamond00"}},
        {"third", both},
        {"fourth", fourColours}};
    for (const auto& [style, suits] : decks) {
        std::set<std::string> faces;
        for (const auto& suit : suits) {
            for (int rank = 2; rank <= 14; ++rank) {
                // Builds names such as Cards/one_spade02.png. The set compares file bytes, so two
                // cards count as alike when their files are identical.
                faces.insert(Read(Format("Cards/%s_%s%d.png", style.c_str(), suit.c_str(), rank)));
            }
        }
        // Missing cards all read as an empty string. Removing it makes sure that even a single
        // missing card lowers the count.
        faces.erase("");
        // Thirteen ranks for each suit: 78 faces for six suits and 52 for four.
        EXPECT_EQ(faces.size(), suits.size() * 13) << style;
    }
}

TEST_F(Content, EveryNumberFontDrawsEverySign) {
    for (const int font : {1, 2, 4, 7, 8, 9, 10, 11, 12}) {
        for (const char sign : std::string_view("0123456789wypmxfr+-")) {
            // The font number is padded to three digits, as in ImgNum/N001_0.png.
            const auto name = Format("ImgNum/N%03d_%c.png", font, sign);
            const auto image = engine::Image::decode(Read(name));
            ASSERT_TRUE(image) << name;
            EXPECT_GT(CoverageOf(*image).showing, 0) << name;
        }
    }
}

TEST_F(Content, EveryAnimationAndParticleEffectLoads) {
    std::set<std::string> sheets;
    for (const auto& name : NamesEndingIn(".ExportJson")) {
        const auto data = engine::SkeletonData::load(name);
        EXPECT_TRUE(data && !data->movements.empty()) << name;
        // An animation named spin.ExportJson has the sheet spin0.plist. Such sheets share their
        // suffix with particle effects and must be left out of the loop below.
        sheets.insert(name.substr(0, name.rfind('.')) + "0.plist");
    }
    for (const auto& name : NamesEndingIn(".plist")) {
        // The created effect is dropped at once. Loading it is the test, and failures are gathered
        // by the file service and checked after the loop.
        if (!sheets.contains(name)) engine::create<engine::Particles>(name);
    }
    EXPECT_THAT(engine::files::badResources(), IsEmpty());
}

TEST_F(Content, EverySoundDecodes) {
    // Must be set before the device is opened, so that SDL needs no real sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::audio::openDevice());
    for (const auto& name : NamesEndingIn(".mp3")) EXPECT_TRUE(engine::audio::canDecode(name)) << name;
    engine::audio::shutDown();
}

}  // namespace

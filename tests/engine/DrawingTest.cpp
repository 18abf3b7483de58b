/*
 * Builds small scenes from generated pictures, draws them off screen and compares single pixels,
 * whole images or the frame's batches and quads with values worked out by hand. Pixels are counted
 * from the lower left, while the rows of a generated picture start at its top. The tests of what
 * the renderer saves draw the same scene twice, once with the saving and once without, and demand
 * the same picture, or one at most one step of a channel apart. Damaged files, memory use and the
 * release of textures are checked through the nodes that load them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <sys/resource.h>

#include "engine/actions/Actions.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Snapshot.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MaskNode.h"
#include "engine/scene/Progress.h"
#include "engine/text/Label.h"
#include "host/desktop/Window.h"
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class Drawing : public SceneFixture {
protected:
    // Drawing is sent off screen before any test builds a scene. "halves" is red on its left and
    // blue on its right; "lid" is opaque in its upper half and clear in its lower, because row 0
    // is the top.
    Drawing() {
        desktop::DrawOffScreen();
        WritePicture("red.png", [](int, int) { return std::array{255, 0, 0, 255}; });
        WritePicture("halves.png", [](int x, int) {
            return x < 50 ? std::array{255, 0, 0, 255} : std::array{0, 0, 255, 255};
        });
        WritePicture("lid.png", [](int, int row) { return std::array{255, 255, 255, row < 50 ? 255 : 0}; });
    }

    /// A picture of 100 x 100.
    template <class Pixel>
    void WritePicture(const char* name, Pixel pixel) {
        Image image{100, 100, {}};
        // Index 250 is column 50 of row 2. The function must give four channels for each pixel, in
        // the order red, green, blue, alpha.
        for (int i = 0; i < 100 * 100; ++i) {
            for (const int channel : pixel(i % 100, i / 100)) image.rgba.push_back(static_cast<uint8_t>(channel));
        }
        WriteFile(name, image.encodePng());
    }

    static std::vector<Color> Colors(std::initializer_list<std::pair<int, int>> pixels) {
        // One frame is drawn and all pixels are read from it, so the colours belong to the same
        // moment.
        const Image image = renderWindowToImage();
        std::vector<Color> colors;
        for (const auto& [x, y] : pixels) colors.push_back(image.colorAt(x, y));
        return colors;
    }
};

using testing::ElementsAre;

TEST_F(Drawing, ChildrenDrawByZThenArrivalAndBehindTheParentWhenNegative) {
    auto* parent = Add<ColorBox>(Size(20, 100), kGreen);
    parent->addChild(create<ColorBox>(Size(40, 100), kRed), -1);
    Node* raised = create<ColorBox>(Size(100, 10), kRed);
    parent->addChild(raised, 1);
    parent->addChild(create<ColorBox>(Size(100, 20), kBlue), 1);
    // At (10, 50) the parent hides its child of z -1, which shows only beyond the parent's width
    // of 20. At (10, 5) two children of z 1 overlap and the one added later, the blue, lies on
    // top.
    EXPECT_THAT(Colors({{10, 50}, {30, 50}, {10, 5}}), ElementsAre(kGreen, kRed, kBlue));
    raised->setZ(2);
    EXPECT_THAT(Colors({{10, 5}}), ElementsAre(kRed));
}

TEST_F(Drawing, ASpriteStandsOnItsAnchorAndALayerOnItsCorner) {
    Add<Sprite>("halves.png")->setPosition(200, 200);
    auto* layer = Add<Layer>();
    layer->setSize({100, 100});
    layer->setPosition(400, 200);
    layer->setScale(0.5);
    layer->addChild(create<ColorBox>(layer->size(), kGreen));
    // The sprite is centred on (200, 200) and so covers 150 to 249 in both directions; the pixels
    // on either side stay black.
    EXPECT_THAT(Colors({{149, 200}, {150, 150}, {249, 249}, {250, 200}}), ElementsAre(kBlack, kRed, kBlue, kBlack));
    // The layer's corner stands at (400, 200), but it shrinks towards its middle at (450, 250).
    // Half of 100 therefore covers 425 to 474 across and 225 to 274 upwards.
    EXPECT_THAT(Colors({{424, 250}, {425, 225}, {474, 274}, {475, 250}}), ElementsAre(kBlack, kGreen, kGreen, kBlack));
}

TEST_F(Drawing, BothClipsHoldUnderScalingAndLetterBoxing) {
    setWindowSize(568, 520);  // Half the size, between bars of 100.
    Node* clip = Add();
    clip->setSize({50, 50});
    clip->setPosition(100, -40);
    clip->setScale(2);
    clip->setClipsToBounds(true);
    clip->addChild(create<ColorBox>(Size(500, 500), kGreen));
    // The clip spans 100 to 200 across and -40 to 60 upwards in the design. Halved and raised by
    // the bar of 100, that is 50 to 100 and 80 to 130 in the window. The rows below 100 lie in the
    // bar and must stay black, although the clip reaches there.
    EXPECT_THAT(Colors({{49, 110}, {50, 100}, {99, 129}, {100, 110}, {70, 130}, {70, 99}}),
                ElementsAre(kBlack, kGreen, kGreen, kBlack, kBlack, kBlack));

    auto* mask = Add<MaskNode>(create<Sprite>("lid.png"));
    mask->setAlphaThreshold(0.5);
    mask->setPosition(600, 300);
    mask->addChild(create<Sprite>("red.png"));
    // The mask's middle falls on (300, 250) in the window. The pixel at 260 is under the lid's
    // opaque half and shows the red picture, the one at 240 under the clear half; inverting swaps
    // them.
    EXPECT_THAT(Colors({{300, 260}, {300, 240}}), ElementsAre(kRed, kBlack));
    mask->setInverted(true);
    EXPECT_THAT(Colors({{300, 260}, {300, 240}}), ElementsAre(kBlack, kRed));
}

TEST_F(Drawing, GreyProgressAndTheCardFlip) {
    auto* sprite = Add<Sprite>("halves.png");
    sprite->setPosition(50, 50);
    sprite->runAction(act::cameraTurn(1, 0, 180));
    Wait(1 / 3.f);
    // After a third of the second the card has turned by 60 degrees, whose cosine is one half. Its
    // width of 100 shrinks to 50, from 25 to 75, with red still on the left.
    EXPECT_THAT(Colors({{20, 50}, {30, 50}, {70, 50}, {80, 50}}), ElementsAre(kBlack, kRed, kBlue, kBlack));
    Wait(1);
    sprite->setGray(true);
    // The turn has ended at 180 degrees, so blue is now on the left. Grey weighs the channels: 255
    // * 0.114 gives 29 for blue and 255 * 0.299 gives 76 for red.
    EXPECT_THAT(Colors({{10, 50}, {90, 50}}), ElementsAre(Color{29, 29, 29}, Color{76, 76, 76}));

    for (const auto& [shape, x] : {std::pair(Progress::Shape::Bar, 250), {Progress::Shape::Clockwise, 450}}) {
        auto* progress = Add<Progress>("red.png", shape);
        progress->setPosition(x, 50);
        progress->setPercentage(40);
    }
    // The bar starts at 200 and is 100 wide, so 40 percent ends at 240, between the two pixels.
    EXPECT_THAT(Colors({{238, 50}, {242, 50}}), ElementsAre(kRed, kBlack));
    // 40 percent of a turn is 144 degrees, clockwise from the top around (450, 50). The pixels lie
    // at about 45, 132, 173 and 346 degrees, so the first two are filled and the others are not.
    EXPECT_THAT(Colors({{495, 95}, {495, 10}, {455, 10}, {440, 90}}), ElementsAre(kRed, kRed, kBlack, kBlack));
}

TEST_F(Drawing, LikeQuadsShareACallAndWhatCannotBeSeenIsLeftOut) {
    Add<Label>("被遮住", "", 20)->setPosition(100, 100);
    Add<ColorBox>(kDesignSize, kBlue);
    // The pictures stand 100 apart around multiples of 100. Number 11 covers 1050 to 1150 and
    // still reaches into the width of 1136; number 12 starts at 1150, so twelve are drawn.
    for (int i = 0; i < 30; ++i) Add<Sprite>("red.png")->setPosition(i * 100, 50);
    Add<Sprite>("halves.png")->setVisible(false);
    renderWindowToImage();
    // One call for the blue box and one for all the red pictures. The label lies wholly under the
    // box and the last sprite is invisible, so neither adds a quad.
    EXPECT_EQ(frameStatistics().drawCalls, 2);
    EXPECT_EQ(frameStatistics().quads, 1 + 12);
}

TEST_F(Drawing, TextIsMeasuredWrappedAndDrawnInsideItsBox) {
    EXPECT_EQ(measureText("扑克\n牌", "", 20), Size(40, 48));
    EXPECT_EQ(measureText("扑\xFF克\xE7\x89", "", 20), Size(40, 24)) << "invalid and cut bytes take no room";
    // Five signs of 20 need 100, and a width of 60 holds three, so they take two lines of 24 each.
    EXPECT_EQ(create<Label>("一二三，四", "", 20, Size(60, 0))->size(), Size(60, 48));

    auto* label = create<Label>("■", "", 40, Size(200, 100), HAlign::Right, VAlign::Bottom);
    label->setAnchor({});
    label->setColor(kGreen);
    label->setOutline(kRed, 4);
    // The sign's cell is 40 wide and stands at the right and bottom, from 160 to 200 across and 0
    // to 48 upwards. Its middle has the text colour, the pixel just inside its left side shows the
    // outline, and the middle of the box stays clear.
    const Image image = renderToImage(*label, 200, 100);
    EXPECT_EQ(image.colorAt(180, 24), kGreen);
    EXPECT_EQ(image.colorAt(162, 24), kRed);
    EXPECT_EQ(image.alphaAt(100, 50), 0);
}

TEST_F(Drawing, ASkeletonPlaysItsMovementsAndReportsTheirEnd) {
    // The frame starts at column 60 of the picture, inside its blue half, so the bone draws plain
    // blue.
    WriteFile("walk0.plist", R"({"image": "halves.png", "frames": {"blue": [60, 0, 20, 20]}})");
    WriteFile("walk.ExportJson", R"({"movements": [{"name": "rest", "duration": 1, "bones": []},
        {"name": "go", "duration": 1, "bones": [{"x": [[0, 0], [1, 200]]}, {"parent": 0, "frame": "blue", "y": 50}]}]})");
    auto* skeleton = Add<Skeleton>("walk.ExportJson");
    int ends = 0;
    skeleton->setEndCallback([&] { ++ends; });
    skeleton->play("go");
    Wait(0.5);
    // A name that no movement has must leave the running one alone. After half a second the first
    // bone is at x = 100, and the second, its child, draws there at y = 50.
    skeleton->play("unknown");
    EXPECT_THAT(Colors({{100, 50}, {200, 50}}), ElementsAre(kBlue, kBlack));
    Wait(2);
    EXPECT_THAT(Colors({{100, 50}, {200, 50}}), ElementsAre(kBlack, kBlue));
    // The wait goes well past the end of the movement, yet the end is reported once and the last
    // pose at x = 200 remains.
    EXPECT_EQ(ends, 1);
}

TEST_F(Drawing, ParticlesStayWhereTheyWereLetGo) {
    WriteFile("puff.plist", R"({"frames": ["red.png"], "burst": 3, "life": 1, "opacity": [1]})");
    auto* particles = Add<Particles>("puff.plist");
    particles->setPosition(50, 50);
    // This frame lets the particles go at (50, 50). Moving the node afterwards must not carry them
    // along.
    Frame();
    particles->setPosition(300, 50);
    EXPECT_THAT(Colors({{50, 50}, {300, 50}}), ElementsAre(kRed, kBlack));
    // Longer than the life of 1, so no particle may be left.
    Wait(1.1f);
    EXPECT_EQ(particles->particleCount(), 0u);
}

TEST_F(Drawing, MissingAndDamagedFilesGiveEmptyNodesAndOneReportEach) {
    // The first 90 bytes keep the start of the file but not all of its pixels, so it looks like a
    // picture until it is decoded.
    WriteFile("cut.png", readWholeFile(folder_ / "halves.png")->substr(0, 90));
    WriteFile("large.png", Image{200, 200, std::vector<uint8_t>(200 * 200 * 4, 255)}.encodePng().substr(0, 120));
    WriteFile("odd0.plist", R"({"image": "red.png", "frames": {}})");
    // The bone names a parent 7 in a list of one bone, and the particle file below is not valid
    // JSON. The skeleton's own picture list is in order, so it must not be reported.
    WriteFile("odd.ExportJson", R"({"movements": [{"duration": 1, "bones": [{"parent": 7}]}]})");
    WriteFile("odd.plist", R"({"frames": 3)");
    // Everything is asked for twice, so a second report of the same file would make the list below
    // too long.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Add<Sprite>("cut.png")->size(), Size());
        Add<Sprite>("large.png");
        Add<Sprite>("none.png");
        Add<Skeleton>("odd.ExportJson")->play();
        Add<Particles>("odd.plist");
    }
    Wait(1);
    renderWindowToImage();
    EXPECT_EQ(frameStatistics().quads, 0);
    EXPECT_THAT(files::badResources(), ElementsAre("cut.png", "large.png", "none.png", "odd.ExportJson", "odd.plist"));
}

/// A JPEG file of a few bytes, grey, whose header states a frame of the side in both directions.
std::string GreyJpeg(int side) {
    const auto segment = [](uint8_t marker, std::string body) {
        // A JPEG segment states its length with the two length bytes included and the marker left
        // out, high byte first: a body of 65 bytes gives 67, written as 0 and 67.
        const size_t length = body.size() + 2;
        return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                           static_cast<char>(length)} +
               body;
    };
    const std::string sideBytes{static_cast<char>(side >> 8), static_cast<char>(side)};
    return "\xFF\xD8" + segment(0xDB, std::string(1, '\0') + std::string(64, '\1')) +
           segment(0xC0, "\x08" + sideBytes + sideBytes + std::string("\x01\x01\x11\x00", 4)) +
           segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + std::string(16, '\0') + "\xFF\xD9";
}

/// The most memory that the process has held so far, in bytes.
int64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this value in units of 1024 bytes. It never falls, so the difference of two
    // readings is how far the peak has risen between them.
    return int64_t{usage.ru_maxrss} * 1024;
}

TEST_F(Drawing, AJpegWhoseHeaderStatesMorePixelsThanAPhoneHoldsIsRefusedBeforeItsPixelsAreMade) {
    constexpr int kSide = 12000;
    WriteFile("small.jpg", GreyJpeg(16));
    WriteFile("large.jpg", GreyJpeg(kSide));
    // The small file shows that such a JPEG is accepted at all, and it is loaded before the first
    // reading so that the decoder's own memory is not counted against the large one.
    EXPECT_EQ(Add<Sprite>("small.jpg")->size(), Size(16, 16));
    const int64_t before = PeakMemory();
    EXPECT_EQ(Add<Sprite>("large.jpg")->size(), Size());
    // The stated frame has 144 million pixels. An eighth of that, 18 million bytes, is far less
    // than even one byte for each pixel would take.
    EXPECT_LT(PeakMemory() - before, int64_t{kSide} * kSide / 8) << "a file of a hundred bytes took its pixels' room";
    EXPECT_THAT(files::badResources(), ElementsAre("large.jpg"));
}

TEST_F(Drawing, ThePurgeDropsOnlyUnusedTextures) {
    Add<Sprite>("red.png");
    // Nothing keeps this sprite, in contrast to the one in the scene, so after the frame its
    // texture has no user. The preloaded one has no user either, but must survive.
    create<Sprite>("halves.png");
    const std::string_view preloaded[] = {"lid.png"};
    Texture::preload(preloaded);
    Frame();
    Texture::purgeUnused();
    EXPECT_TRUE(Texture::find("red.png"));
    EXPECT_FALSE(Texture::find("halves.png"));
    EXPECT_TRUE(Texture::find("lid.png"));
}

/// The largest difference of any channel between two pictures of one size.
int LargestDifference(const Image& a, const Image& b) {
    // Pictures of different size count as differing fully, so a comparison cannot pass because the
    // shorter one matches.
    int largest = a.rgba.size() == b.rgba.size() ? 0 : 255;
    for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
        largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
}

class Atlases : public Drawing {
protected:
    /// A picture of 30 x 20 with its own colour in every pixel, soft at its left and clear at its right.
    static Image Dot() {
        Image dot{30, 20, {}};
        for (int y = 0; y < dot.height; ++y) {
            for (int x = 0; x < dot.width; ++x) {
                // The alpha of the first columns is 0, 80 and 160, then 255 up to column 26, and 0
                // from column 27 on. Soft and clear edges are where sampling from an atlas would
                // show a mistake.
                const int alpha = x < 3 ? 80 * x : x >= 27 ? 0 : 255;
                for (const int channel : {x * 8, y * 12, 255 - x * 4, alpha}) dot.rgba.push_back(uint8_t(channel));
            }
        }
        return dot;
    }

    /// An atlas of green with the picture at (5, 7), inside a border of its own edge pixels, as the packer makes it.
    static Image AtlasWith(const Image& picture) {
        Image atlas{64, 64, {}};
        for (int i = 0; i < 64 * 64; ++i) atlas.rgba.insert(atlas.rgba.end(), {0, 255, 0, 255});
        // The loops run one pixel past each side and the clamp repeats the nearest edge pixel
        // there. Without this border, smoothing at the picture's edge would mix in the green of
        // the atlas. The place (5, 7) leaves room for pictures of up to 58 x 56.
        for (int y = -1; y <= picture.height; ++y) {
            for (int x = -1; x <= picture.width; ++x) {
                const int from =
                    (std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1)) * 4;
                // The picture's pixel (0, 0) lands at (7 * 64 + 5) * 4 = 1812 in the atlas.
                std::copy_n(picture.rgba.begin() + from, 4, atlas.rgba.begin() + ((7 + y) * 64 + 5 + x) * 4);
            }
        }
        return atlas;
    }

    static uint64_t Fingerprint(std::string_view bytes) {
        uint64_t value = 0xCBF29CE484222325;
        // This is 64-bit FNV-1a: first the exclusive or, then the multiplication, which wraps
        // around as unsigned. The cast matters because a negative char would otherwise set the
        // upper bits as well.
        for (const char byte : bytes) value = (value ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
        return value;
    }

    /// Writes the picture, the atlas and the index line that places the one on the other.
    void WriteAtlas() {
        const std::string png = Dot().encodePng();
        WriteFile("dot.png", png);
        // The index below gives both names the size and fingerprint of the first file, so this
        // file has to consist of the same bytes.
        WriteFile("mask.png", Dot().encodePng());
        std::filesystem::create_directories(folder_ / "Atlas");
        WriteFile("Atlas/0.png", AtlasWith(Dot()).encodePng());
        const Rect ink = make<Texture>(Dot())->inkedArea();
        std::ostringstream index;
        for (const char* name : {"dot.png", "mask.png"}) {
            // The numbers 5 7 30 20 must agree with where AtlasWith puts the picture and with its
            // size. Switching back to decimal is needed because the file size on the second line
            // would otherwise be written in hexadecimal.
            index << name << " Atlas/0.png 5 7 30 20 " << ink.left() << ' ' << ink.bottom() << ' ' << ink.size.width
                  << ' ' << ink.size.height << " 0 " << png.size() << ' ' << std::hex << Fingerprint(png) << std::dec
                  << '\n';
        }
        WriteFile("Atlas/index.txt", index.str());
    }

    /// The picture scaled, turned and seen through itself as a mask, drawn anew from the files.
    static Image Drawn() {
        // Without forgetting the textures, a second drawing would reuse them and not notice that
        // the files or the index have changed. The old nodes go too, so that each image shows just
        // one set.
        Texture::forgetAll();
        scene()->removeAllChildren();
        auto* dot = Add<Sprite>("dot.png");
        dot->setPosition(300, 200);
        dot->setScale(3.7f);
        dot->setRotation(17);
        auto* mask = Add<MaskNode>(create<Sprite>("mask.png"));
        mask->setPosition(600, 300);
        mask->stencil()->setScale(4);
        mask->addChild(create<Sprite>("red.png"));
        return renderWindowToImage();
    }
};

TEST_F(Atlases, APictureInAnAtlasLooksAsItsOwnFileAndAnUpdatedFileIsTakenInstead) {
    WriteAtlas();
    const Image inAtlas = Drawn();
    // A texture that is its own atlas was loaded from its own file. These checks make sure that
    // the two images really came by different ways.
    ASSERT_NE(Texture::find("dot.png")->atlas(), Texture::find("dot.png"));
    EXPECT_EQ(Texture::find("dot.png")->size(), Size(30, 20));

    std::filesystem::remove(folder_ / "Atlas/index.txt");
    const Image alone = Drawn();
    ASSERT_EQ(Texture::find("dot.png")->atlas(), Texture::find("dot.png"));
    // Texture coordinates in the atlas round a little differently, which is at most one step of a channel.
    EXPECT_LE(LargestDifference(inAtlas, alone), 1);

    WriteAtlas();
    // The new file has the same measures but other bytes, so its index line no longer fits and the
    // file itself is used. The mask's line still fits and stays with the atlas.
    WriteFile("dot.png", Image{30, 20, std::vector<uint8_t>(30 * 20 * 4, 255)}.encodePng());
    Drawn();
    EXPECT_EQ(Texture::find("dot.png")->atlas(), Texture::find("dot.png"));
    EXPECT_NE(Texture::find("mask.png")->atlas(), Texture::find("mask.png"));
}

TEST_F(Drawing, WhatAnOpaqueBarCoversIsLeftOutAndTheFrameStaysTheSame) {
    const auto picture = [](int height, auto alpha) {
        Image image{1136, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 1136; ++x) image.rgba.insert(image.rgba.end(), {uint8_t(x), uint8_t(y), 90, alpha(y)});
        }
        return image.encodePng();
    };
    WriteFile("ground.png", picture(400, [](int) { return uint8_t{255}; }));
    // The alpha grows by 60 a row from the top: 0, 60, 120, 180, 240, and 255 from row 5 on. The
    // bar covers 60 to 180 upwards, so it is opaque below 175.
    WriteFile("bar.png", picture(120, [](int row) { return uint8_t(std::min(255, 60 * row)); }));
    Add<Sprite>("ground.png")->setPosition(568, 300);
    Add<Sprite>("bar.png")->setPosition(568, 120);

    const Renderer frame = collectFrame();
    // The ground covers 100 to 500 upwards. Its clip starts at 174, one pixel below the edge of
    // the opaque part, which leaves a height of 326.
    ASSERT_EQ(frame.batches().size(), 2u);
    // The ground's rows under the bar's opaque part are left out; the bar's soft edge still lies over the ground.
    EXPECT_EQ(frame.batches()[0].scissor, Rect(0, 174, 1136, 326));
    const Image window = renderWindowToImage();
    const Image unclipped = renderToImage(*scene(), 1136, 640);
    ASSERT_EQ(window.rgba.size(), unclipped.rgba.size());
    for (size_t i = 0; i < window.rgba.size(); i += 4) {
        // Only red, green and blue are compared; alpha is passed over. The number in the message
        // is the index of the differing pixel.
        ASSERT_TRUE(std::equal(&window.rgba[i], &window.rgba[i] + 3, &unclipped.rgba[i])) << i / 4;
    }
}

/// Draws its picture as one quad over the whole frame, as every picture was drawn before outlines.
class WholeQuad final : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        // The corners are fractions of the picture, so these four take in all of it, clear parts
        // too. The result serves as the reference for the outline.
        renderer.drawPart(frame(), {Point(0, 0), Point(1, 0), Point(1, 1), Point(0, 1)}, toWorld,
                          {color(), displayedOpacity()});
    }
};

TEST_F(Drawing, ABeamAlongADiagonalIsDrawnByItsOutlineWithTheSamePixels) {
    Image beam{400, 300, {}};
    for (int y = 0; y < beam.height; ++y) {
        for (int x = 0; x < beam.width; ++x) {
            // The beam follows the diagonal of 400 x 300 and loses 4 of its alpha with each pixel
            // aside: at row 30 its middle is column 40 with 200, and from column 90 on it is
            // clear.
            const int alpha = std::max(0, 200 - 4 * std::abs(x - y * 4 / 3));
            beam.rgba.insert(beam.rgba.end(), {255, 200, uint8_t(x % 256), uint8_t(alpha)});
        }
    }
    WriteFile("beam.png", beam.encodePng());
    const auto drawn = [](auto* picture) {
        picture->setPosition(500, 320);
        picture->setRotation(12);
        picture->setScale(1.3f);
        const Image image = renderWindowToImage();
        // Removed after its frame is drawn, so that the second picture does not lie over the
        // first. The statistics still describe that frame.
        picture->removeFromParent();
        return std::pair(image, frameStatistics());
    };
    const auto [outlined, byOutline] = drawn(Add<Sprite>("beam.png"));
    const auto [whole, byBox] = drawn(Add<WholeQuad>("beam.png"));
    // More than one quad shows that the outline was in fact used, and the single quad that the
    // other way was not.
    EXPECT_GT(byOutline.quads, 1);
    EXPECT_EQ(byBox.quads, 1);
    EXPECT_LE(LargestDifference(outlined, whole), 1);
}

/// The pixels that a frame's quads cover, counted by their corners.
float CoveredPixels(const Renderer& frame) {
    const auto& vertices = frame.vertices();
    float pixels = 0;
    for (size_t quad = 0; quad < vertices.size(); quad += 4) {
        float twice = 0;
        for (size_t i = 0; i < 4; ++i) {
            // Adds up the cross products around the corners, which gives twice the area: a box of
            // 2 x 3 sums to 12 and counts 6. The sign depends on the direction of the corners,
            // hence the absolute value. Quads that overlap are counted separately.
            const Point a = vertices[quad + i].position;
            const Point b = vertices[quad + (i + 1) % 4].position;
            twice += a.x * b.y - b.x * a.y;
        }
        pixels += std::abs(twice) / 2;
    }
    return pixels;
}

TEST_F(Drawing, WhatLaterOpaqueCardsCoverIsCutOutOfUprightPicturesAndTheFrameStaysTheSame) {
    // An opaque floor under the whole window, and a see-through panel.
    Image floor{1136, 640, {}};
    for (int y = 0; y < floor.height; ++y) {
        for (int x = 0; x < floor.width; ++x) floor.rgba.insert(floor.rgba.end(), {uint8_t(y), 40, uint8_t(x), 255});
    }
    WriteFile("floor.png", floor.encodePng());
    Image ground{600, 400, {}};
    for (int y = 0; y < ground.height; ++y) {
        for (int x = 0; x < ground.width; ++x) ground.rgba.insert(ground.rgba.end(), {uint8_t(x), uint8_t(y), 90, 200});
    }
    WriteFile("panel.png", ground.encodePng());
    // A card with a soft edge around an opaque middle.
    Image card{200, 150, {}};
    for (int y = 0; y < card.height; ++y) {
        for (int x = 0; x < card.width; ++x) {
            const int edge = std::min({x, y, card.width - 1 - x, card.height - 1 - y});
            // The alpha reaches 255 from the fifth pixel inwards, so the opaque middle is 190 x
            // 140. One more pixel on each side is kept for safety at the edge, which gives the 188
            // x 138 used below.
            card.rgba.insert(card.rgba.end(), {uint8_t(x), 200, uint8_t(y), uint8_t(std::min(255, edge * 60))});
        }
    }
    WriteFile("card.png", card.encodePng());
    Image beam{400, 300, {}};
    for (int y = 0; y < beam.height; ++y) {
        for (int x = 0; x < beam.width; ++x) {
            const int alpha = std::max(0, 200 - 2 * std::abs(x - y * 4 / 3));
            beam.rgba.insert(beam.rgba.end(), {255, 200, uint8_t(x % 256), uint8_t(alpha)});
        }
    }
    WriteFile("beam.png", beam.encodePng());
    Add<Sprite>("floor.png")->setPosition(568, 320);
    Add<Sprite>("panel.png")->setPosition(568, 320);
    auto* turned = Add<Sprite>("beam.png");
    turned->setPosition(500, 320);
    turned->setRotation(12);
    for (const Point place : {Point(420, 300), Point(640, 360)}) Add<Sprite>("card.png")->setPosition(place);
    // Two opaque blocks with a gap between them, as a person's arm and body.
    Image pair{300, 160, {}};
    for (int i = 0; i < 300 * 160; ++i)
        pair.rgba.insert(pair.rgba.end(), {255, 90, 0, uint8_t(i % 300 / 60 == 2 ? 0 : 255)});
    WriteFile("pair.png", pair.encodePng());
    Add<Sprite>("pair.png")->setPosition(568, 560);

    Renderer whole(designToWindow(), {{}, kDesignSize});
    // Visiting the scene directly collects its quads without leaving anything out; collectFrame
    // gives the reduced set to compare with.
    scene()->visit(whole, {});
    const Renderer cut = collectFrame();
    EXPECT_EQ(cut.batches().size(), whole.batches().size());
    // Cutting a hole out of a picture splits its quad into several, so there are more corners
    // although fewer pixels are covered.
    EXPECT_GT(cut.vertices().size(), whole.vertices().size());
    // The cards' opaque middles, 188 x 138 each, are left out of the floor and the panel under them, and the blocks
    // out of the floor; the turned beam is drawn whole.
    ASSERT_EQ(Texture::find("pair.png")->hidingAreas().size(), 2u);
    // Two cards lie over two pictures each, the floor and the panel, which saves at least 4 * 188
    // * 138 = 103776 pixels.
    EXPECT_LT(CoveredPixels(cut), CoveredPixels(whole) - 4 * 188 * 138);
    // Batch 2 is the beam, after the floor and the panel. It is turned, so its quads must be as
    // many as without the cutting.
    EXPECT_EQ(cut.batches()[2].quads, whole.batches()[2].quads);
    EXPECT_EQ(LargestDifference(renderWindowToImage(), renderToImage(*scene(), 1136, 640)), 0);
}

TEST_F(Drawing, PicturesAreDrawnWithAnEarlierBatchOfTheirTextureOnlyWhenNothingBetweenCoversThem) {
    const auto square = [this](const char* file, uint8_t red, uint8_t alpha) {
        Image image{40, 40, {}};
        // The pictures are see-through, so a wrong order where two of them overlap would change
        // the mixed colour and show in the comparison.
        for (int i = 0; i < 40 * 40; ++i) image.rgba.insert(image.rgba.end(), {red, uint8_t(i % 40 * 6), 90, alpha});
        WriteFile(file, image.encodePng());
    };
    square("a.png", 250, 180);
    square("b.png", 20, 140);
    Image floor{1136, 640, std::vector<uint8_t>(1136 * 640 * 4, 255)};
    WriteFile("floor.png", floor.encodePng());
    Add<Sprite>("floor.png")->setPosition(568, 320);
    // Rows of one picture over its label, as the hall's lists draw them.
    for (int row = 0; row < 4; ++row) {
        // This picture ends at 320 upwards and the next starts at 325, so neither kind covers the
        // other and each can be drawn in one batch.
        Add<Sprite>("a.png")->setPosition(100 + 200 * row, 300);
        Add<Sprite>("b.png")->setPosition(100 + 200 * row, 345);
    }
    // A pile where each picture lies over the one before: only the first joins its kind.
    Add<Sprite>("a.png")->setPosition(500, 500);
    Add<Sprite>("b.png")->setPosition(515, 510);
    // It lies over the second picture of the pile, which is drawn in a later batch than the first
    // one. Joining the first batch would put it underneath, so it gets a batch of its own.
    Add<Sprite>("a.png")->setPosition(530, 520);
    // Clear of the pile, and so drawn with the first batch of its kind.
    Add<Sprite>("a.png")->setPosition(900, 500);

    const Renderer frame = collectFrame();
    ASSERT_EQ(frame.batches().size(), 4u);
    // Four from the rows, the first of the pile and the one clear of it. The other kind has four
    // from the rows and one from the pile.
    EXPECT_EQ(frame.batches()[1].quads, 6u);
    EXPECT_EQ(frame.batches()[2].quads, 5u);
    EXPECT_EQ(frame.batches()[3].quads, 1u);
    EXPECT_EQ(LargestDifference(renderWindowToImage(), renderToImage(*scene(), 1136, 640)), 0);

    // In a clip, a picture that the clip cuts keeps its clip, and one wholly inside or outside it needs none.
    Node* clip = Add();
    clip->setSize({300, 60});
    clip->setPosition(200, 40);
    clip->setClipsToBounds(true);
    // The clip covers 200 to 500 across and 40 to 100 upwards. The first four pictures lie inside
    // it. The fifth reaches from 470 to 510 and is cut, and the sixth starts at 515, wholly
    // outside.
    for (const Point place : {Point(20, 30), Point(150, 30), Point(290, 50)}) {
        for (const auto& [file, offset] : {std::pair("a.png", 0), {"b.png", 45}}) {
            auto* picture = create<Sprite>(file);
            picture->setPosition(place + Point(offset, 0));
            clip->addChild(picture);
        }
    }
    // Outside the clip, though partly over its rectangle.
    Add<Sprite>("a.png")->setPosition(400, 200);
    // It reaches up to 110, above the clip's top at 100, but is not a child of the clip, so it
    // must be drawn whole.
    Add<Sprite>("a.png")->setPosition(450, 90);
    Add<Sprite>("b.png")->setPosition(450, 125);
    // Only the cut picture starts a batch of its own.
    EXPECT_EQ(collectFrame().batches().size(), 5u);
    EXPECT_EQ(LargestDifference(renderWindowToImage(), renderToImage(*scene(), 1136, 640)), 0);
}

}  // namespace
}  // namespace engine

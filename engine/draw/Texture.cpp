#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/draw/Polygon.h"

#include "engine/services/Files.h"

namespace engine {
namespace {

std::map<std::string, Ref<Texture>, std::less<>> cache;

constexpr std::string_view kNotAPicture = "not a picture";
/// A screen's larger pictures are decoded side by side; for smaller ones a thread costs more than it saves.
constexpr float kPixelsWorthAThread = 100 * 100;

/// The pack gathers small pictures onto shared atlases, so that a screen of icons and digits switches textures
/// seldom. Its index says where each one lies, and which file it was made from.
constexpr std::string_view kAtlasIndex = "Atlas/index.txt";

struct PlaceInAtlas {
    std::string atlas;
    Rect area;
    Rect inked;
    Rect hiding;
    bool opaque = false;
    size_t length = 0;
    uint64_t fingerprint = 0;
};

std::optional<std::map<std::string, PlaceInAtlas, std::less<>>> atlasIndex;

uint64_t fingerprintOf(std::string_view bytes) {
    uint64_t value = 0xCBF29CE484222325;
    for (const char byte : bytes) value = (value ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
    return value;
}

const PlaceInAtlas* findInAtlas(std::string_view file) {
    if (!atlasIndex) {
        atlasIndex.emplace();
        std::istringstream lines(files::read(kAtlasIndex).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name;
            PlaceInAtlas place;
            float x, y, width, height, inkX, inkY, inkWidth, inkHeight;
            if (!(words >> name >> place.atlas >> x >> y >> width >> height >> inkX >> inkY >> inkWidth >> inkHeight >>
                  place.opaque >> place.length >> std::hex >> place.fingerprint >> std::dec)) {
                continue;
            }
            place.area = {x, y, width, height};
            place.inked = {inkX, inkY, inkWidth, inkHeight};
            // An index without hiding boxes hides nothing.
            if (float hideX, hideY, hideWidth, hideHeight; words >> hideX >> hideY >> hideWidth >> hideHeight) {
                place.hiding = {hideX, hideY, hideWidth, hideHeight};
            }
            (*atlasIndex)[name] = place;
        }
    }
    const auto found = atlasIndex->find(file);
    return found == atlasIndex->end() ? nullptr : &found->second;
}

/// What preload() keeps for good, and what of it still waits for its upload.
std::vector<Ref<Texture>> preloaded;
std::vector<Texture*> awaitingUpload;
/// Uploads are spread over frames, so that an animation that runs meanwhile keeps its pace.
constexpr size_t kUploadBytesPerFrame = 8 << 20;

}  // namespace

struct Texture::Decoding {
    std::future<Content> result;
};

namespace {

/// The least and greatest sums and differences of x and y over the pixels that hold ink.
struct Diagonals {
    int lowSum = std::numeric_limits<int>::max();
    int highSum = std::numeric_limits<int>::min();
    int lowDifference = std::numeric_limits<int>::max();
    int highDifference = std::numeric_limits<int>::min();

    void add(int x, int y) {
        lowSum = std::min(lowSum, x + y);
        highSum = std::max(highSum, x + y);
        lowDifference = std::min(lowDifference, x - y);
        highDifference = std::max(highDifference, x - y);
    }
};

/// The ink box with its corners cut along the diagonals, when that saves enough to be worth a quad or two more.
std::vector<Point> outlineOf(const Rect& box, const Diagonals& ink) {
    // Only large pictures: a small one costs more in quads than it saves in pixels.
    constexpr float kLeastArea = 256 * 256;
    constexpr float kMostOfTheBox = 0.7f;
    if (box.size.width * box.size.height < kLeastArea) return {};
    // A pixel at (x, y) spans sums from x + y to x + y + 2 and differences from x - y - 1 to x - y + 1; two more keep
    // a smooth edge around the ink when the picture is scaled or turned.
    const auto lowSum = static_cast<float>(ink.lowSum - 2);
    const auto highSum = static_cast<float>(ink.highSum + 4);
    const auto lowDifference = static_cast<float>(ink.lowDifference - 3);
    const auto highDifference = static_cast<float>(ink.highDifference + 3);
    std::vector<Point> outline = {
        box.origin, {box.right(), box.bottom()}, {box.right(), box.top()}, {box.left(), box.top()}};
    outline = polygon::clip(outline, [&](Point p) { return lowSum - (p.x + p.y); });
    outline = polygon::clip(outline, [&](Point p) { return p.x + p.y - highSum; });
    outline = polygon::clip(outline, [&](Point p) { return lowDifference - (p.x - p.y); });
    outline = polygon::clip(outline, [&](Point p) { return p.x - p.y - highDifference; });
    if (outline.size() < 3 || polygon::area(outline) > kMostOfTheBox * box.size.width * box.size.height) return {};
    return outline;
}

/// The largest rectangle found so far and its area.
struct LargestRect {
    int area = 0;
    Rect rect;
};

/// Keeps in `largest` the largest rectangle that stands on row y under the columns' heights, when it is larger.
/// The heights end with a 0 that closes every column still open.
void keepLargestOnRow(const std::vector<int>& heights, int y, LargestRect& largest) {
    std::vector<std::pair<int, int>> rising;  // start and height of the columns that rise to the left
    for (int x = 0; x < static_cast<int>(heights.size()); ++x) {
        int start = x;
        while (!rising.empty() && rising.back().second >= heights[x]) {
            const auto [from, tall] = rising.back();
            rising.pop_back();
            if (tall * (x - from) > largest.area) {
                largest.area = tall * (x - from);
                largest.rect = {from, y + 1 - tall, x - from, tall};
            }
            start = from;
        }
        rising.emplace_back(start, heights[x]);
    }
}

/// Pictures are searched for opaque boxes among blocks of so many pixels a side.
constexpr int kBlock = 4;

/// Whether each whole block of a picture is wholly opaque, row by row from the top.
std::vector<uint8_t> opaqueBlocks(const std::vector<uint8_t>& pixels, int width, int height) {
    const int columns = width / kBlock;
    const int rows = height / kBlock;
    std::vector<uint8_t> opaque(static_cast<size_t>(columns) * rows, 1);
    for (int y = 0; y < rows * kBlock; ++y) {
        const uint8_t* alpha = pixels.data() + static_cast<size_t>(y) * width * 4 + 3;
        uint8_t* block = opaque.data() + static_cast<size_t>(y / kBlock) * columns;
        for (int x = 0; x < columns * kBlock; ++x) block[x / kBlock] &= alpha[x * 4] == 255;
    }
    return opaque;
}

/// The largest rectangle of blocks that are marked.
Rect largestOf(const std::vector<uint8_t>& marked, int columns, int rows) {
    std::vector<int> markedAbove(static_cast<size_t>(columns) + 1, 0);
    LargestRect largest;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            markedAbove[x] = marked[static_cast<size_t>(y) * columns + x] ? markedAbove[x] + 1 : 0;
        }
        keepLargestOnRow(markedAbove, y, largest);
    }
    return largest.rect;
}

/// A box of whole blocks grown by the rows and columns of opaque pixels beside it, in pixels: left, top, right and
/// bottom.
std::array<int, 4> grownToPixels(const Rect& blocks, const std::vector<uint8_t>& pixels, int width, int height) {
    int x0 = static_cast<int>(blocks.left()) * kBlock;
    int y0 = static_cast<int>(blocks.bottom()) * kBlock;
    int x1 = static_cast<int>(blocks.right()) * kBlock;
    int y1 = static_cast<int>(blocks.top()) * kBlock;
    const auto isOpaque = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 255; };
    const auto rowIsOpaque = [&](int y) {
        for (int x = x0; x < x1; ++x) {
            if (!isOpaque(x, y)) return false;
        }
        return true;
    };
    const auto columnIsOpaque = [&](int x) {
        for (int y = y0; y < y1; ++y) {
            if (!isOpaque(x, y)) return false;
        }
        return true;
    };
    while (y0 > 0 && rowIsOpaque(y0 - 1)) --y0;
    while (y1 < height && rowIsOpaque(y1)) ++y1;
    while (x0 > 0 && columnIsOpaque(x0 - 1)) --x0;
    while (x1 < width && columnIsOpaque(x1)) ++x1;
    return {x0, y0, x1, y1};
}

/// The largest rectangles of wholly opaque pixels, largest first, each less one pixel on each side that lies inside
/// the picture, whose smoothing would mix in a neighbour. Each is the largest of what the ones before leave. They are
/// sought among blocks, which is many times quicker than pixel by pixel, and then grown to the opaque pixels beside
/// them; the packer seeks the first of them pixel by pixel for the pictures that it puts in atlases.
std::vector<Rect> hidingAreasOf(const std::vector<uint8_t>& pixels, int width, int height) {
    // A smaller box saves less drawing than the cut around it costs; a person standing in a picture, such as the
    // hall's hostess, needs a few boxes.
    constexpr int kLeastArea = 8192;
    constexpr size_t kMostAreas = 3;
    std::vector<Rect> areas;
    if (width * height < kLeastArea) return areas;
    const int columns = width / kBlock;
    std::vector<uint8_t> opaque = opaqueBlocks(pixels, width, height);
    while (areas.size() < kMostAreas) {
        const Rect best = largestOf(opaque, columns, height / kBlock);
        if (best.size.width * best.size.height * kBlock * kBlock < kLeastArea) break;
        for (auto y = static_cast<int>(best.bottom()); y < static_cast<int>(best.top()); ++y) {
            std::fill_n(opaque.begin() + y * columns + static_cast<int>(best.left()), static_cast<int>(best.size.width),
                        0);
        }
        const auto [x0, y0, x1, y1] = grownToPixels(best, pixels, width, height);
        const int left = x0 > 0 ? x0 + 1 : 0;
        const int top = y0 > 0 ? y0 + 1 : 0;
        const int right = x1 < width ? x1 - 1 : x1;
        const int bottom = y1 < height ? y1 - 1 : y1;
        if (right > left && bottom > top) areas.emplace_back(left, top, right - left, bottom - top);
    }
    return areas;
}

}  // namespace

Texture::Content Texture::Content::of(Image image) {
    Content content{std::move(image.rgba), {}, image.width > 0};
    int left = image.width, right = 0, top = image.height, bottom = 0;
    Diagonals diagonals;
    uint8_t* pixel = content.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            const int alpha = pixel[3];
            if (alpha != 255) {
                content.opaque = false;
                for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
                if (alpha == 0) continue;
            }
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
            diagonals.add(x, y);
        }
    }
    // One transparent pixel around the ink keeps its edges smooth when it is scaled or turned.
    if (right > 0) content.inked = {left - 1, top - 1, right - left + 2, bottom - top + 2};
    // The outline stays inside the picture, where the box's margin may not.
    const Rect inside(std::max(left - 1, 0), std::max(top - 1, 0),
                      std::min(right + 1, image.width) - std::max(left - 1, 0),
                      std::min(bottom + 1, image.height) - std::max(top - 1, 0));
    if (right > 0) content.outline = outlineOf(inside, diagonals);
    content.hiding = content.opaque ? std::vector{Rect(0, 0, image.width, image.height)}
                                    : hidingAreasOf(content.pixels, image.width, image.height);
    return content;
}

Texture::Content Texture::Content::ofSheet(Image image) {
    Content content{std::move(image.rgba), {0, 0, image.width, image.height}, false};
    for (auto pixel = content.pixels.begin(); pixel != content.pixels.end(); pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
    }
    return content;
}

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)), width_(image.width), height_(image.height), content_(Content::of(std::move(image))) {}

Texture::Texture(std::string png, Size size, std::string name, bool sheet)
    : name_(std::move(name)), width_(static_cast<int>(size.width)), height_(static_cast<int>(size.height)) {
    auto decode = [png = std::move(png), sheet] {
        Image image = Image::decode(png).value_or(Image());
        return sheet ? Content::ofSheet(std::move(image)) : Content::of(std::move(image));
    };
    decoding_ = std::make_unique<Decoding>(Decoding{std::async(std::launch::async, std::move(decode))});
}

Texture::Texture(int side)
    : width_(side),
      height_(side),
      coverage_(true),
      content_{std::vector<uint8_t>(static_cast<size_t>(side * side)), {0, 0, side, side}} {}

Texture::Texture(std::string name, Size size, Ref<Texture> atlas, Point place, const Rect& inked, bool opaque,
                 const Rect& hiding)
    : name_(std::move(name)),
      width_(static_cast<int>(size.width)),
      height_(static_cast<int>(size.height)),
      content_{{}, inked, opaque, {}, {}},
      atlas_(std::move(atlas)),
      place_(place) {
    const Rect hides = opaque ? Rect({}, size) : hiding;
    if (!(hides.size.width > 0 && hides.size.height > 0)) return;
    content_.hiding.push_back(hides);
}

void Texture::finishDecoding() {
    content_ = std::exchange(decoding_, nullptr)->result.get();
    if (!content_.pixels.empty()) return;
    files::reportBadResource(name_, kNotAPicture);
    content_.pixels.resize(static_cast<size_t>(width_ * height_) * 4);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

Texture* Texture::load(std::string_view file) {
    return loadFile(file, false);
}

Texture* Texture::loadFile(std::string_view file, bool sheet) {
    if (Texture* cached = find(file)) return cached;
    auto bytes = files::readResource(file);
    if (!bytes) return nullptr;
    // A file that an update has replaced is no longer the one in the atlas.
    const PlaceInAtlas* place = findInAtlas(file);
    if (place && place->length == bytes->size() && place->fingerprint == fingerprintOf(*bytes)) {
        if (Texture* atlas = loadFile(place->atlas, true)) {
            return cache[std::string(file)] =
                       make<Texture>(std::string(file), place->area.size, atlas, place->area.origin, place->inked,
                                     place->opaque, place->hiding);
        }
    }
    if (const auto size = Image::sizeOfPng(*bytes); size && size->width * size->height > kPixelsWorthAThread) {
        return cache[std::string(file)] = make<Texture>(std::move(*bytes), *size, std::string(file), sheet);
    }
    if (auto image = Image::decode(*bytes)) return add(file, std::move(*image));
    files::reportBadResource(file, kNotAPicture);
    return nullptr;
}

Texture* Texture::find(std::string_view name) {
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : found->second.get();
}

Texture* Texture::add(std::string_view name, Image image) {
    return cache[std::string(name)] = make<Texture>(std::move(image), std::string(name));
}

void Texture::forget(std::string_view name) {
    if (Texture* texture = find(name)) texture->keepUntilFrameEnd();
    cache.erase(std::string(name));
}

void Texture::purgeUnused() {
    std::erase_if(cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void Texture::preload(std::span<const std::string_view> files) {
    for (const std::string_view file : files) {
        Texture* texture = load(file);
        if (!texture || std::ranges::count(preloaded, texture, &Ref<Texture>::get)) continue;
        preloaded.emplace_back(texture);
        Texture* atlas = texture->atlas();
        if (!atlas->id_ && !std::ranges::count(awaitingUpload, atlas)) awaitingUpload.push_back(atlas);
    }
}

void Texture::uploadPreloaded() {
    size_t uploaded = 0;
    std::erase_if(awaitingUpload, [&uploaded](Texture* texture) {
        if (texture->decoding_ &&
            texture->decoding_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        if (uploaded >= kUploadBytesPerFrame) return false;
        if (!texture->id_) {
            texture->bind();
            uploaded += static_cast<size_t>(texture->width_ * texture->height_) * 4;
        }
        return true;
    });
}

void Texture::forgetAll() {
    awaitingUpload.clear();
    preloaded.clear();
    cache.clear();
    atlasIndex.reset();
}

void Texture::setCoverage(int x, int y, int width, int height, const uint8_t* values, int pitch) {
    for (int row = 0; row < height; ++row) {
        std::copy_n(values + row * pitch, width, content().pixels.begin() + (y + row) * width_ + x);
    }
    firstDirtyRow_ = endDirtyRow_ > firstDirtyRow_ ? std::min(firstDirtyRow_, y) : y;
    endDirtyRow_ = std::max(endDirtyRow_, y + height);
}

void Texture::bind() {
    if (atlas_) return atlas_->bind();
    const GLenum format = coverage_ ? GL_ALPHA : GL_RGBA;
    const bool isNew = id_ == 0;
    if (isNew) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                     content().pixels.data());
        if (!coverage_) content_.pixels = std::vector<uint8_t>();
    } else if (endDirtyRow_ > firstDirtyRow_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstDirtyRow_, width_, endDirtyRow_ - firstDirtyRow_, format,
                        GL_UNSIGNED_BYTE, content().pixels.data() + firstDirtyRow_ * width_);
    }
    firstDirtyRow_ = endDirtyRow_ = 0;
}

SpriteFrame SpriteFrame::ofFile(std::string_view file) {
    Texture* texture = Texture::load(file);
    return texture ? SpriteFrame{texture, {{}, texture->size()}} : SpriteFrame{};
}

}  // namespace engine

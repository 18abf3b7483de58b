/*
 * Makes a square PNG avatar from a photo by cutting out the largest centred square and scaling it
 * to 256 by 256. It returns false when the photo cannot be decoded or the result cannot be
 * written.
 */
#include "host/desktop/bridge/PhotoCrop.h"

#include <algorithm>
#include <array>

#include "engine/base/SafeFile.h"
#include "engine/draw/Image.h"

namespace {

constexpr int kAvatarSide = 256;
constexpr size_t kChannels = 4;

/// Appends the mean of a square block of the photo, counted from its upper left.
void AppendMean(std::vector<uint8_t>& rgba, const engine::Image& photo, int left, int top, int side) {
    std::array<int, kChannels> sums{};
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            // Widened before multiplying, so that the index of a large photo does not overflow an
            // int.
            const size_t pixel = (static_cast<size_t>(y) * photo.width + x) * kChannels;
            for (size_t channel = 0; channel < kChannels; ++channel) sums[channel] += photo.rgba[pixel + channel];
        }
    }
    for (const int sum : sums) rgba.push_back(static_cast<uint8_t>(sum / (side * side)));
}

}  // namespace

bool CropPhoto(const std::string& source, const std::string& target) {
    const auto photo = engine::Image::decode(engine::readWholeFile(source).value_or(""));
    if (!photo) return false;

    const int side = std::min(photo->width, photo->height);
    const int left = (photo->width - side) / 2;
    const int top = (photo->height - side) / 2;
    // A 1000 by 600 photo gives side 600, left 200, top 0 and blocks of 2. A side under 256 gives
    // blocks of one pixel, some used repeatedly.
    const int block = std::max(side / kAvatarSide, 1);
    engine::Image avatar{.width = kAvatarSide, .height = kAvatarSide};
    for (int y = 0; y < kAvatarSide; ++y) {
        for (int x = 0; x < kAvatarSide; ++x) {
            // The last column there starts at 200 + 255 * 600 / 256 = 797 and covers 797 and 798,
            // still inside the square.
            AppendMean(avatar.rgba, *photo, left + x * side / kAvatarSide, top + y * side / kAvatarSide, block);
        }
    }
    return engine::writeFileSafely(target, avatar.encodePng());
}

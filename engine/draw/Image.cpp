#include "engine/draw/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <memory>

#include "engine/base/SafeFile.h"

namespace engine {
namespace {

/// No phone's GPU is sure to take more, and a lying header must not size an allocation.
constexpr int kMaxSide = 8192;

png_image describePng(int width = 0, int height = 0) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    return png;
}

bool readHeader(png_image& png, std::string_view bytes) {
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    if (png.width <= kMaxSide && png.height <= kMaxSide) return true;
    png_image_free(&png);
    return false;
}

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png = describePng();
    if (!readHeader(png, bytes)) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return std::nullopt;
    return image;
}

/// Whether the frame that a JPEG's header describes is within the largest side, found before anything is decoded:
/// the decoder sizes its pixels by the header alone, however few bytes follow it.
bool hasJpegFrameWithin(std::string_view bytes, int maxSide) {
    const auto byteAt = [bytes](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    const auto wordAt = [&](size_t at) { return byteAt(at) << 8 | byteAt(at + 1); };
    // After the start marker come segments: 0xFF, a marker, and for most a length that counts itself.
    for (size_t at = 2; at + 1 < bytes.size();) {
        if (byteAt(at) != 0xFF || byteAt(at + 1) == 0xFF || byteAt(at + 1) == 0) {
            ++at;  // A stray or fill byte, which decoders pass over.
            continue;
        }
        const uint8_t marker = byteAt(at + 1);
        const bool noLength = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (noLength) {
            at += 2;
            continue;
        }
        // Every frame marker but those of the Huffman tables, the arithmetic coding and a reserved one.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return at + 9 <= bytes.size() && wordAt(at + 5) <= maxSide && wordAt(at + 7) <= maxSide;
        if (marker == 0xD9 || marker == 0xDA || at + 4 > bytes.size()) return false;
        at += 2 + static_cast<size_t>(wordAt(at + 2));
    }
    return false;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    if (!hasJpegFrameWithin(bytes, kMaxSide)) return std::nullopt;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(source ? IMG_LoadJPG_RW(source.get()) : nullptr, SDL_FreeSurface);
    if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    return Image{rgba->w, rgba->h, {pixels, pixels + static_cast<ptrdiff_t>(rgba->pitch) * rgba->h}};
}

size_t offsetOf(const Image& image, int x, int y) {
    return static_cast<size_t>((image.height - 1 - y) * image.width + x) * 4;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8") ? decodeJpeg(bytes) : decodePng(bytes);
}

std::optional<Size> Image::sizeOfPng(std::string_view bytes) {
    png_image png = describePng();
    if (!readHeader(png, bytes)) return std::nullopt;
    png_image_free(&png);
    return Size(png.width, png.height);
}

std::string Image::encodePng() const {
    if (rgba.empty()) return {};
    png_image png = describePng(width, height);
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, rgba.data(), 0, nullptr)) return {};
    bytes.resize(length);
    return bytes;
}

bool Image::savePng(const std::string& path) const {
    const std::string bytes = encodePng();
    return !bytes.empty() && writeFileSafely(path, bytes);
}

Color Image::colorAt(int x, int y) const {
    const size_t at = offsetOf(*this, x, y);
    return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2)};
}

uint8_t Image::alphaAt(int x, int y) const {
    return rgba.at(offsetOf(*this, x, y) + 3);
}

}  // namespace engine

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

std::optional<Image> decodeJpeg(std::string_view bytes) {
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

#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/services/Files.h"

namespace engine {
namespace {

std::map<std::string, Ref<Texture>, std::less<>> cache;

}  // namespace

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)),
      width_(image.width),
      height_(image.height),
      opaque_(true),
      pixels_(std::move(image.rgba)) {
    int left = width_, right = 0, top = height_, bottom = 0;
    uint8_t* pixel = pixels_.data();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x, pixel += 4) {
            const int alpha = pixel[3];
            if (alpha != 255) {
                opaque_ = false;
                for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
                if (alpha == 0) continue;
            }
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // One transparent pixel around the ink keeps its edges smooth when it is scaled or turned.
    if (right > 0) inked_ = {left - 1, top - 1, right - left + 2, bottom - top + 2};
}

Texture::Texture(int side)
    : width_(side),
      height_(side),
      coverage_(true),
      inked_(0, 0, side, side),
      pixels_(static_cast<size_t>(side * side)) {}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

Texture* Texture::load(std::string_view file) {
    if (Texture* cached = find(file)) return cached;
    const auto bytes = files::readResource(file);
    if (!bytes) return nullptr;
    if (auto image = Image::decode(*bytes)) return add(file, std::move(*image));
    files::reportBadResource(file, "not a picture");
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

void Texture::forgetAll() {
    cache.clear();
}

void Texture::setCoverage(int x, int y, int width, int height, const uint8_t* values, int pitch) {
    for (int row = 0; row < height; ++row) {
        std::copy_n(values + row * pitch, width, pixels_.begin() + (y + row) * width_ + x);
    }
    firstDirtyRow_ = endDirtyRow_ > firstDirtyRow_ ? std::min(firstDirtyRow_, y) : y;
    endDirtyRow_ = std::max(endDirtyRow_, y + height);
}

void Texture::bind() {
    const GLenum format = coverage_ ? GL_ALPHA : GL_RGBA;
    const bool isNew = id_ == 0;
    if (isNew) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                     pixels_.data());
        if (!coverage_) pixels_ = std::vector<uint8_t>();
    } else if (endDirtyRow_ > firstDirtyRow_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstDirtyRow_, width_, endDirtyRow_ - firstDirtyRow_, format,
                        GL_UNSIGNED_BYTE, pixels_.data() + firstDirtyRow_ * width_);
    }
    firstDirtyRow_ = endDirtyRow_ = 0;
}

SpriteFrame SpriteFrame::ofFile(std::string_view file) {
    Texture* texture = Texture::load(file);
    return texture ? SpriteFrame{texture, {{}, texture->size()}} : SpriteFrame{};
}

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Sprite.h"

/// A picture from encoded bytes, whose format is read off the bytes themselves.
struct CustomImage {
    static std::optional<engine::Image> create(std::string_view bytes) { return engine::Image::decode(bytes); }
};

/// A texture of such a picture, outside the cache; null when the bytes are no picture.
struct CustomTexture {
    static engine::Texture* create(std::string_view bytes);
};

/// Keeps a picked picture for the next run, and shows it. Null when the bytes are no picture.
engine::Sprite* createSpriteWithImageData(std::string_view bytes);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory: red, green, blue and straight alpha, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Decodes a PNG or JPEG file's bytes.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size that a PNG file states, without decoding it.
    static std::optional<Size> sizeOfPng(std::string_view bytes);
    std::string encodePng() const;
    [[nodiscard]] bool savePng(const std::string& path) const;

    /// One pixel, counted from the lower left like every point.
    Color colorAt(int x, int y) const;
    uint8_t alphaAt(int x, int y) const;
};

}  // namespace engine

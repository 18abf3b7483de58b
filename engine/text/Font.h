#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Texture.h"

/// The system's Noto Sans CJK SC, which stands in for every font name, and the cache of its drawn glyphs.
namespace engine::font {

/// Whether the font is installed. Without it, texts have no width and draw nothing.
bool isAvailable();

/// How far the pen moves, in font sizes.
float advance(char32_t character);

struct Glyph {
    SpriteFrame frame;
    /// From the pen on the baseline to the frame's lower-left corner, in pixels.
    Point offset;
};

/// The character at a size in pixels, grown on all sides by `rim` pixels.
const Glyph& glyph(char32_t character, float pixels, float rim);

/// The characters that were asked for and that the font lacks.
std::u32string missingCharacters();

void clearCache();

}  // namespace engine::font

/*
 * Finds the font through Fontconfig and has FreeType draw its characters into shared texture
 * pages. advance() serves the layout and draws nothing; glyph() keeps one picture for each
 * character, size and rim. Once too many pages have been opened, pictures and atlas are dropped
 * together. The face holds one current size for everybody, so rasterise() sets it on each call.
 * The caches are globals without a lock, so calls must not overlap.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace engine::font {
namespace {

constexpr const char* kPattern = "Noto Sans CJK SC:medium";
constexpr int kPageSide = 1024;
/// Beyond this the cache starts afresh; labels keep alive the pages that they still show.
constexpr int kMaxPages = 6;

/// The font file, opened once for the life of the process.
struct Face {
    Face() {
        if (FT_Init_FreeType(&library) != 0) return;
        FcConfig* config = FcInitLoadConfigAndFonts();
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kPattern));
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            // The file path belongs to the match, so the font must be opened before the match is
            // destroyed.
            open(*match);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
        FcConfigDestroy(config);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }

    void open(const FcPattern& match) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetInteger(&match, FC_INDEX, 0, &index);
        if (FcPatternGetString(&match, FC_FILE, 0, &file) != FcResultMatch) return;
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) return;
        // Fontconfig always offers some font; one without Chinese is of no use.
        if (FT_Get_Char_Index(face, U'牌') == 0) face = nullptr;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Face& theFace() {
    static Face face;
    return face;
}

/// Coverage sheets, filled in shelves from the top.
class Atlas {
public:
    SpriteFrame add(const FT_Bitmap& bitmap) {
        // The frame includes a blank pixel all round, so that scaled glyphs keep their edges.
        const int width = static_cast<int>(bitmap.width) + 2;
        const int height = static_cast<int>(bitmap.rows) + 2;
        // A space has an empty bitmap and gets an empty frame, as does a glyph too big for a page.
        if (bitmap.width == 0 || width > kPageSide || height > kPageSide) return {};
        // The next shelf starts below the tallest frame: after frames 32 and 40 high on a shelf at
        // 0, it starts at 40. This comes before the page check, which needs the new y_.
        if (x_ + width > kPageSide) startShelf(y_ + shelfHeight_);
        if (!page_ || y_ + height > kPageSide) {
            page_ = make<Texture>(kPageSide);
            ++pages_;
            startShelf(0);
        }
        // A bitmap of 20 by 30 takes a frame of 22 by 32, its pixels starting one in from the
        // corner.
        page_->setCoverage(x_ + 1, y_ + 1, width - 2, height - 2, bitmap.buffer, bitmap.pitch);
        shelfHeight_ = std::max(shelfHeight_, height);
        return {page_, Rect(std::exchange(x_, x_ + width), y_, width, height)};
    }
    // The glyph that opens the seventh page still goes in; the next one that is not cached starts
    // afresh.
    bool isFull() const { return pages_ > kMaxPages; }

private:
    void startShelf(int y) {
        x_ = shelfHeight_ = 0;
        y_ = y;
    }

    Ref<Texture> page_;
    int pages_ = 0;
    int x_ = 0;
    int y_ = 0;
    int shelfHeight_ = 0;
};

Atlas atlas;
std::map<std::tuple<char32_t, FT_Pos, FT_Pos>, Glyph> glyphs;
std::unordered_map<char32_t, float> advances;
std::set<char32_t> missing;

/// FreeType counts in 64ths of a pixel.
FT_Pos fixed(float pixels) {
    // Rounding lets nearly equal sizes share a cache entry: 20 and 20.005 both become 1280.
    return std::lround(pixels * 64);
}

void grow(FT_Glyph& shape, FT_Pos rim) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(theFace().library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, rim, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the shape with its outer border alone, which fills to the whole grown character.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Glyph rasterise(char32_t character, FT_Pos size, FT_Pos rim) {
    FT_Face face = theFace().face;
    FT_Glyph shape = nullptr;
    // At 72 dots an inch a point is a pixel, so the size counts in pixels. Embedded bitmaps are
    // refused because the stroker needs an outline.
    if (!face || FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (rim > 0) grow(shape, rim);
    Glyph drawn;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& pixels = *reinterpret_cast<FT_BitmapGlyph>(shape);
        // The frame's corner lies one blank pixel outside the bitmap: left 2, top 18 and 20 rows
        // give the offset (1, -3).
        drawn = {atlas.add(pixels.bitmap), {pixels.left - 1, pixels.top - static_cast<int>(pixels.bitmap.rows) - 1}};
    }
    // A successful conversion has already freed the outline and put the bitmap glyph in its place,
    // so one release serves both outcomes.
    FT_Done_Glyph(shape);
    return drawn;
}

}  // namespace

bool isAvailable() {
    return theFace().face != nullptr;
}

float advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, 0.f);
    if (FT_Face face = isNew ? theFace().face : nullptr) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index == 0) missing.insert(character);
        FT_Fixed units = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
        // From font units to font sizes: 500 units of 1000 to the em are 0.5, which is 10 points
        // at size 20.
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

// The reference lasts until the cache is next cleared, which a later call may do, so callers that
// keep a glyph must copy it. A character that could not be drawn is cached as an empty glyph.
const Glyph& glyph(char32_t character, float pixels, float rim) {
    const std::tuple key(character, fixed(pixels), fixed(rim));
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    if (atlas.isFull()) {
        glyphs.clear();
        atlas = {};
    }
    return glyphs[key] = rasterise(character, fixed(pixels), fixed(rim));
}

std::u32string missingCharacters() {
    return {missing.begin(), missing.end()};
}

void clearCache() {
    glyphs.clear();
    atlas = {};
    // These two must go together: advance() notes a missing character only while it has no entry
    // for it.
    advances.clear();
    missing.clear();
}

}  // namespace engine::font

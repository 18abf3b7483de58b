/*
 * Breaks text into lines, places each character and draws the pictures that the font cache
 * supplies. It works in two stages: layOut() computes pen positions in points, and draw() turns
 * them into glyph pictures, fetching these again only when the pixel density differs or a new
 * layout or outline has reset it. Measuring, fitting and endOf() use the same line breaking as the
 * layout, so their results match it. Positions count from the node's lower-left corner, with y
 * growing upwards.
 */
#include "engine/text/Label.h"

#include <cmath>
#include <limits>

#include "engine/base/Utf8.h"
#include "engine/draw/Renderer.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// In font sizes: a line's height, and how far the middle of a Chinese character stands above the baseline.
constexpr float kLineHeight = 1.2f;
constexpr float kMiddle = 0.38f;

struct Line {
    std::u32string characters;
    float width = 0;

    void append(char32_t character, float fontSize) {
        characters += character;
        width += font::advance(character) * fontSize;
    }
};

// ASCII above the space counts as Latin, digits and punctuation included, so "$1,200" is not split
// while it fits on a line.
bool isInWord(char32_t character) {
    return character > U' ' && character < 0x80;
}

/// Whether a line may end between two characters: not inside a Latin word, and not before closing punctuation.
bool canBreak(char32_t before, char32_t after) {
    return !(isInWord(before) && isInWord(after)) && !utf8::isClosingMark(after) && after != U' ';
}

/// Starts a new line for `next`, taking along the characters that must stay with it.
void wrap(std::vector<Line>& lines, char32_t next, float fontSize) {
    // With "你好wor" on the line and "l" next, the cut moves back from 5 to 2, between 好 and w. The
    // line keeps "你好", the new one gets "wor", and the caller then appends the "l".
    const std::u32string full = lines.back().characters + next;
    size_t cut = full.size() - 1;
    while (cut > 0 && !canBreak(full[cut - 1], full[cut])) --cut;
    // No break is allowed anywhere, as in one long word, so the line is split just before the new
    // character.
    if (cut == 0) cut = full.size() - 1;

    lines.back() = {};
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (i == cut) lines.emplace_back();
        lines.back().append(full[i], fontSize);
    }
    // The loop stops short of `next`, so a cut right before it has not opened the new line yet.
    if (cut + 1 == full.size()) lines.emplace_back();
}

std::vector<Line> breakIntoLines(std::string_view text, float fontSize, float maxWidth) {
    // An empty text has no lines at all, while "a\n" has two, the second one empty.
    std::vector<Line> lines(text.empty() ? 0 : 1);
    while (!text.empty()) {
        const char32_t character = utf8::takeCharacter(text);
        if (character == U'\n') lines.emplace_back();
        // Control characters are dropped here; a newline has done its work by now.
        if (character == utf8::kInvalid || character < U' ') continue;

        const float wanted = lines.back().width + font::advance(character) * fontSize;
        // Half a point of overflow is let pass. A line that is still empty is not wrapped, or a
        // box narrower than one character would get a blank line first.
        if (maxWidth > 0 && wanted > maxWidth + 0.5f && !lines.back().characters.empty()) {
            wrap(lines, character, fontSize);
        }
        lines.back().append(character, fontSize);
    }
    return lines;
}

float lineHeight(float fontSize) {
    return std::round(fontSize * kLineHeight);
}

Size sizeOf(const std::vector<Line>& lines, float fontSize) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {std::ceil(width), static_cast<float>(lines.size()) * lineHeight(fontSize)};
}

/// How many lines a box of that height shows. The last needs room only for its characters, not for the space around
/// them.
size_t linesFitting(float boxHeight, float fontSize) {
    const float pitch = lineHeight(fontSize);
    // A box without a height has no limit, and a pitch of 0 must not reach the division. At font
    // size 20 the pitch is 24, so a height of 44 gives 1 + 24 / 24 = 2 lines.
    if (boxHeight <= 0 || pitch <= 0) return std::numeric_limits<size_t>::max();
    return 1 + static_cast<size_t>(std::max(boxHeight - fontSize, 0.f) / pitch);
}

/// The share of the spare room that lies before the text: 0, a half or all of it.
template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Size measureText(std::string_view text, std::string_view, float fontSize) {
    return sizeOf(breakIntoLines(text, fontSize, 0), fontSize);
}

/// The laid-out characters, and their pictures at the density at which they were last drawn.
struct Label::Glyphs {
    std::vector<std::pair<char32_t, Point>> pens;
    float density = 0;
    std::vector<font::Glyph> rims;
    std::vector<font::Glyph> fills;

    void fetch(std::vector<font::Glyph>& into, float fontSize, float rim) {
        for (const auto& [character, pen] : pens) {
            // This is a copy, so it outlives a clearing of the font cache. Pens are rounded to
            // whole pixels, in keeping with the whole-pixel glyph offsets.
            font::Glyph glyph = font::glyph(character, fontSize * density, rim * density);
            glyph.offset += Point(std::round(pen.x * density), std::round(pen.y * density));
            into.push_back(std::move(glyph));
        }
    }
};

Label::Label(std::string_view text, std::string_view font, float fontSize, Size box, HAlign horizontal, VAlign vertical)
    : text_(text),
      font_(font),
      fontSize_(fontSize),
      box_(box),
      horizontal_(horizontal),
      vertical_(vertical),
      glyphs_(std::make_unique<Glyphs>()) {
    setAnchor(anchor::kCenter);
    // In a constructor this reaches Label's own shownText(), not an override. A derived class that
    // overrides it must lay out again in its own constructor.
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    // Makes the next draw() fetch the pictures again; the pens stay, as a rim does not move them.
    glyphs_->density = 0;
}

bool Label::hasRoomFor(std::string_view text) const {
    return breakIntoLines(text, fontSize_, box_.width).size() <= linesFitting(box_.height, fontSize_);
}

Point Label::endOf(std::string_view text) const {
    std::vector<Line> lines = breakIntoLines(text, fontSize_, box_.width);
    // An empty text is treated as one empty line, so that it has an end too.
    if (lines.empty()) lines.emplace_back();
    const float lastWidth = lines.back().width;
    const float spareHeight = height() - sizeOf(lines, fontSize_).height;
    // The spare height below the text counts here, hence 1 - share. Centred in a height of 100,
    // two lines of 24 leave 52 spare, and the point stands at 26 + 12 = 38.
    return {(width() - lastWidth) * share(horizontal_) + lastWidth,
            spareHeight * (1 - share(vertical_)) + lineHeight(fontSize_) / 2};
}

void Label::layOut() {
    std::vector<Line> lines = breakIntoLines(shownText(), fontSize_, box_.width);
    const float pitch = lineHeight(fontSize_);
    lines.resize(std::min(lines.size(), linesFitting(box_.height, fontSize_)));
    const Size block = sizeOf(lines, fontSize_);
    // The size must be set before the pens are placed, because width() and height() are read for
    // them below.
    setSize({box_.width > 0 ? box_.width : block.width, box_.height > 0 ? box_.height : block.height});

    *glyphs_ = {};
    // From the top of the text down half a line to its middle, then down to the baseline. At size
    // 20, two centred lines in a height of 100 start at 100 - 26 - 12 - 7.6 = 54.4.
    float baseline = height() - (height() - block.height) * share(vertical_) - pitch / 2 - fontSize_ * kMiddle;
    for (const Line& line : lines) {
        float x = (width() - line.width) * share(horizontal_);
        for (const char32_t character : line.characters) {
            glyphs_->pens.emplace_back(character, Point(x, baseline));
            x += font::advance(character) * fontSize_;
        }
        baseline -= pitch;
    }
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const uint8_t opacity = displayedOpacity();
    // The bounds are widened by a font size on each side, since glyphs and rims can reach past the
    // node. A label out of sight returns before it fetches any pictures.
    const Rect reach(-fontSize_, -fontSize_, width() + 2 * fontSize_, height() + 2 * fontSize_);
    if (opacity == 0 || !renderer.canSee(toWorld.apply(reach))) return;

    // Glyphs are drawn for the window's own pixels, so that text stays sharp at any window size.
    const float density = renderer.pixelsPerPoint();
    // layOut() leaves the density at 0, so a new layout is fetched here as well.
    if (std::exchange(glyphs_->density, density) != density) {
        glyphs_->rims.clear();
        glyphs_->fills.clear();
        if (outlineWidth_ > 0) glyphs_->fetch(glyphs_->rims, fontSize_, outlineWidth_);
        glyphs_->fetch(glyphs_->fills, fontSize_, 0);
    }
    // Glyph offsets are in pixels, so they are scaled back to points: at density 2, pixel 40 is
    // point 20.
    const Transform fromPixels = toWorld * Transform{1 / density, 0, 0, 1 / density, 0, 0};
    const auto drawAll = [&](const std::vector<font::Glyph>& glyphs, Color color) {
        for (const font::Glyph& glyph : glyphs)
            renderer.drawFrame(glyph.frame, fromPixels, {color, opacity}, glyph.offset);
    };
    // All rims go first, so that no rim covers the neighbouring character.
    drawAll(glyphs_->rims, outlineColor_);
    drawAll(glyphs_->fills, shownColor());
}

}  // namespace engine

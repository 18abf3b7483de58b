#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The size of a label of this text without a box. An empty text has no size; a line is 1.2 font sizes high.
Size measureText(std::string_view text, std::string_view font, float fontSize);

/// UTF-8 text in one font, size and colour, anchored at its centre. Bytes that are not valid UTF-8 are skipped.
class Label : public Node {
public:
    Label(std::string_view text, std::string_view font, float fontSize, Size box = {},
          HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);
    ~Label() override;

    const std::string& text() const { return text_; }
    virtual void setText(std::string_view text);
    /// What the player reads, which for a text field may be its placeholder.
    virtual std::string shownText() const { return text_; }

    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }

    /// A width above 0 wraps the text; a height above 0 drops the lines, after the first, that do not fit.
    /// The node's size is the box's, or the text's where the box has 0.
    Size box() const { return box_; }
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// Whether the box would show all of a text.
    bool hasRoomFor(std::string_view text) const;
    /// Where a text would end if the label showed it: after its last character, half-way up its last line.
    Point endOf(std::string_view text) const;

    /// Draws a rim of this many points around every character. It takes no room in the layout.
    void setOutline(Color color, float width);

    bool hasColor() const override { return true; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    virtual Color shownColor() const { return color(); }
    /// Lays shownText() out again.
    void layOut();

private:
    struct Glyphs;

    std::string text_;
    std::string font_;
    float fontSize_;
    Size box_;
    HAlign horizontal_;
    VAlign vertical_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::unique_ptr<Glyphs> glyphs_;
};

}  // namespace engine

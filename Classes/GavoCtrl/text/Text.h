#pragma once

#include <string>
#include <string_view>

#include "GavoCtrl/text/TextGroup.h"
#include "GavoUtil/text/GameText.h"

/// The text node of every screen: either one plain label, or rich text with the colour markup of Markup.h.
/// The functions at the end of this file make the usual forms in one call.
class CZunText final : public Node {
public:
    /// Empty, and anchored at its lower-left corner.
    static CZunText* create() { return engine::create<CZunText>(); }

    /// A black shadow behind whatever is set afterwards, unless that is outlined.
    void SetShadow(bool shadow) { shadow_ = shadow; }

    // One plain label, without markup. The node takes the label's size and is anchored at its centre.

    void initWithW(std::string_view text, float fontSize, Size box, HAlign horizontal,
                   VAlign vertical = VAlign::Center);
    void initWithW(std::string_view text, float fontSize, HAlign horizontal = HAlign::Center,
                   VAlign vertical = VAlign::Center) {
        initWithW(text, fontSize, {}, horizontal, vertical);
    }
    template <class... Rest>
    void initWithA(std::string_view text, Rest... rest) {
        initWithW(StringToUTF8(text), rest...);
    }

    // Rich text. These replace all children and leave the anchor alone. A box becomes the node's size.

    /// One line; the node takes its size.
    void SetRichTextW(std::string_view text, float fontSize, Color ink);
    /// One shadowed line, aligned inside the node.
    void SetRichTextW(std::string_view text, float fontSize, HAlign horizontal, VAlign vertical, Color ink);
    void SetRichTextW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical, Color ink);
    /// One outlined line; the node takes its size.
    void SetStrokeTxtW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline);
    /// One outlined line, aligned around the node's origin.
    void SetStrokeTxtW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline,
                       HAlign horizontal, VAlign vertical);
    /// Wrapped inside the node, outlined.
    void SetMulStrokeTxtW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline,
                          HAlign horizontal, VAlign vertical);
    void SetMulStrokeTxtW(std::string_view text, float fontSize, Size box, float outlineWidth, Color ink, Color outline,
                          HAlign horizontal, VAlign vertical);
    /// Wrapped inside the node.
    void SetMulRichTextW(std::string_view text, float fontSize, HAlign horizontal, VAlign vertical, Color ink);
    void SetMulRichTextW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical,
                         Color ink);
    /// Wrapped inside the node, from the HTML form.
    void SetRichHTMLTextW(std::string_view text, float fontSize, HAlign horizontal, VAlign vertical, Color ink);
    void SetRichHTMLTextW(std::string_view text, float fontSize, Size box, HAlign horizontal, VAlign vertical,
                          Color ink);

    // Changes that keep the form, whichever it is. A plain label's node also keeps its size.

    void SetTextValueW(std::string_view text);
    void SetTextValueA(std::string_view text) { SetTextValueW(StringToUTF8(text)); }
    void SetValueW(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetValueA(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetTextColor(Color ink);

    /// As it was given, with its markup.
    const std::string& Text() const { return text_; }

    /// Places a node that is anchored at its centre by its lower-left corner.
    void SetPosition(Point corner) { setPosition(corner + size().center()); }

private:
    enum Child { kShadow = 1, kLabel };
    using Builder = void (CZnTxtGrp::*)(Node*) const;

    void SetRich(std::string_view text, CZnTxtGrp look, Color ink, Builder builder, bool html = false);
    void Rebuild();

    std::string text_;
    bool shadow_ = false;

    // How rich text was last set; no builder for a plain label.
    Builder builder_ = nullptr;
    CZnTxtGrp group_;
    Color ink_;
    bool html_ = false;
};

/// Without markup; anchored at its centre.
CZunText* PlainText(std::string_view text, float fontSize, Color ink = color::kWhite);
/// Without markup, wrapped and aligned in a box; anchored at the box's centre.
CZunText* BoxedText(std::string_view text, float fontSize, Size box, HAlign horizontal = HAlign::Left,
                    VAlign vertical = VAlign::Center, Color ink = color::kWhite);

// With markup, and anchored at the lower-left corner; .CenterAt and the like keep their point when the text changes.

CZunText* RichText(std::string_view text, float fontSize, Color ink = color::kWhite);
CZunText* OutlinedText(std::string_view text, float fontSize, Color ink = color::kWhite,
                       Color outline = color::kOutline, float outlineWidth = 2);
CZunText* WrappedText(std::string_view text, float fontSize, Size box, HAlign horizontal = HAlign::Left,
                      VAlign vertical = VAlign::Top, Color ink = color::kWhite);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GavoCtrl/Engine.h"

/// One run of rich text: some text in one colour, or one chat expression.
struct CZnGlyph {
    static constexpr int kNoFaceIcon = -1;

    Color color;
    std::string text;
    int faceIcon = kNoFaceIcon;

    bool IsFaceIcon() const { return faceIcon != kNoFaceIcon; }
    bool operator==(const CZnGlyph&) const = default;
};

using TextRuns = std::vector<CZnGlyph>;

// In both forms "#3#" is chat expression 3: only the number of a registered expression between the two signs, and
// nothing else, is one. Players can type any of this, so what is malformed stays plain text.

/// "plain {0xFF0000red} plain"
TextRuns ParseBraceMarkup(std::string_view text, Color plain);

/// "plain <font color='#FF0000'>red</font> plain"
TextRuns ParseHtmlMarkup(std::string_view text, Color plain);

/// The first chat expression in a text of the brace form, as its parser finds it.
std::optional<int> FindFaceIcon(std::string_view text);

/// Marks a text, such as a player's name, to be shown as the characters it has wherever it is put into markup: the
/// parsers find no colour and no expression in it, and the text around it keeps its own colours.
std::string Verbatim(std::string_view text);

/// Tables and mails write the single quote of the HTML form as "!!". A text that begins with "!!" is left alone.
std::string RestoreQuotes(std::string_view text);

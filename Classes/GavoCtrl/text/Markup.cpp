#include "GavoCtrl/text/Markup.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kColorDigits = 6;

/// How one markup form writes a coloured element.
struct Syntax {
    std::string_view opening;
    std::string_view beforeColor;
    size_t afterColor;  // characters between the colour's digits and the text
    std::string_view closing;
};
constexpr Syntax kBraces{"{0x", "{0x", 0, "}"};
constexpr Syntax kHtml{"<font", "color='#", 2, "</font>"};

Color ParseColor(std::string_view digits) {
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) rgb = 0;
    return Color::fromHex(rgb);
}

std::optional<int> ParseLeadingNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = std::numeric_limits<int>::max();  // stays when the digits overflow
    if (std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data()) return std::nullopt;
    return number;
}

void AppendText(TextRuns& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (runs.empty() || runs.back().IsFaceIcon() || runs.back().color != color) runs.push_back({color});
    runs.back().text += text;
}

/// Appends the text with its chat expressions as runs of their own.
void NtfSplitFaceIcon(TextRuns& runs, std::string_view text, Color color) {
    for (size_t open = text.find('#'); open != kNowhere; open = text.find('#')) {
        const size_t close = text.find('#', open + 1);
        if (close == kNowhere) break;

        const auto id = ParseLeadingNumber(text.substr(open + 1, close - open - 1));
        AppendText(runs, text.substr(0, id ? open : close), color);
        if (id > 0) runs.push_back({color, {}, *id});
        // A sign that closed no expression may open the next one.
        text.remove_prefix(id ? close + 1 : close);
    }
    AppendText(runs, text, color);
}

TextRuns Parse(std::string_view text, Color plain, const Syntax& syntax) {
    TextRuns runs;
    for (size_t open = text.find(syntax.opening); open != kNowhere; open = text.find(syntax.opening)) {
        const size_t close = text.find(syntax.closing, open);
        const size_t colorMark = text.find(syntax.beforeColor, open);
        if (close == kNowhere || colorMark > close) break;

        const size_t digits = colorMark + syntax.beforeColor.size();
        const size_t body = digits + kColorDigits + syntax.afterColor;
        const size_t end = close + syntax.closing.size();
        if (body > close) {
            NtfSplitFaceIcon(runs, text.substr(0, end), plain);
        } else {
            NtfSplitFaceIcon(runs, text.substr(0, open), plain);
            NtfSplitFaceIcon(runs, text.substr(body, close - body), ParseColor(text.substr(digits, kColorDigits)));
        }
        text.remove_prefix(end);
    }
    NtfSplitFaceIcon(runs, text, plain);
    return runs;
}

}  // namespace

TextRuns ParseBraceMarkup(std::string_view text, Color plain) {
    return Parse(text, plain, kBraces);
}

TextRuns ParseHtmlMarkup(std::string_view text, Color plain) {
    return Parse(text, plain, kHtml);
}

std::string RestoreQuotes(std::string_view text) {
    constexpr std::string_view kQuote = "!!";
    std::string restored(text);
    if (text.starts_with(kQuote)) return restored;
    for (size_t at = restored.find(kQuote); at != kNowhere; at = restored.find(kQuote, at)) {
        restored.replace(at, kQuote.size(), "'");
    }
    return restored;
}

#include "GavoCtrl/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "GavoCtrl/text/FaceIcon.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kColorDigits = 6;

// Control characters that no label draws, so that taking them out of a name changes nothing that the player sees.
constexpr char kVerbatimStart = '\x02';
constexpr char kVerbatimEnd = '\x03';
constexpr std::string_view kVerbatimMarks = "\x02\x03";

/// How one markup form writes a coloured element.
struct Syntax {
    std::string_view opening;
    std::string_view beforeColor;
    size_t afterColor;  // characters between the colour's digits and the text
    std::string_view closing;
};
constexpr Syntax kBraces{"{0x", "{0x", 0, "}"};
constexpr Syntax kHtml{"<font", "color='#", 2, "</font>"};

/// The text as the parsers see it: what is verbatim, and its marks, turned into bytes that no markup is made of.
std::string Blanked(std::string_view text) {
    std::string blanked(text);
    bool verbatim = false;
    for (char& c : blanked) {
        if (c == kVerbatimStart) verbatim = true;
        const bool blank = verbatim || c == kVerbatimEnd;
        if (c == kVerbatimEnd) verbatim = false;
        if (blank) c = '\0';
    }
    return blanked;
}

/// A piece of text, with the same piece of its blanked form, in which markup is looked for.
class Source {
public:
    Source(std::string_view text, std::string_view blanked) : text_(text), blanked_(blanked) {}

    template <class What>
    size_t find(What what, size_t from = 0) const {
        return blanked_.find(what, from);
    }
    Source substr(size_t at, size_t count = kNowhere) const {
        return {text_.substr(at, count), blanked_.substr(at, count)};
    }
    void remove_prefix(size_t count) {
        text_.remove_prefix(count);
        blanked_.remove_prefix(count);
    }
    std::string_view text() const { return text_; }
    /// Markup itself is read from here: a verbatim piece is never a colour or an expression.
    std::string_view blanked() const { return blanked_; }

private:
    std::string_view text_;
    std::string_view blanked_;
};

Color ParseColor(std::string_view digits) {
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) rgb = 0;
    return Color::fromHex(rgb);
}

/// The expression that the text between two signs names: nothing but the digits of a registered one's number.
std::optional<int> ParseExpression(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !std::ranges::all_of(text, digit)) return std::nullopt;
    int id = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) return std::nullopt;
    return HasFaceIcon(id) ? std::optional(id) : std::nullopt;
}

void AppendText(TextRuns& runs, std::string_view text, Color color) {
    std::string shown;
    for (const char c : text) {
        if (kVerbatimMarks.find(c) == kNowhere) shown += c;
    }
    if (shown.empty()) return;
    if (runs.empty() || runs.back().IsFaceIcon() || runs.back().color != color) runs.push_back({color});
    runs.back().text += shown;
}

/// Appends the text with its chat expressions as runs of their own.
void NtfSplitFaceIcon(TextRuns& runs, Source text, Color color) {
    for (size_t open = text.find('#'); open != kNowhere; open = text.find('#')) {
        const size_t close = text.find('#', open + 1);
        if (close == kNowhere) break;

        const auto id = ParseExpression(text.blanked().substr(open + 1, close - open - 1));
        AppendText(runs, text.text().substr(0, id ? open : close), color);
        if (id) runs.push_back({color, {}, *id});
        // A sign that closed no expression may open the next one.
        text.remove_prefix(id ? close + 1 : close);
    }
    AppendText(runs, text.text(), color);
}

TextRuns Parse(std::string_view whole, Color plain, const Syntax& syntax) {
    const std::string blanked = Blanked(whole);
    Source text(whole, blanked);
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
            const Color color = ParseColor(text.blanked().substr(digits, kColorDigits));
            NtfSplitFaceIcon(runs, text.substr(body, close - body), color);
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

std::optional<int> FindFaceIcon(std::string_view text) {
    const TextRuns runs = ParseBraceMarkup(text, {});
    const auto icon = std::ranges::find_if(runs, &CZnGlyph::IsFaceIcon);
    return icon == runs.end() ? std::nullopt : std::optional(icon->faceIcon);
}

std::string Verbatim(std::string_view text) {
    std::string marked(1, kVerbatimStart);
    for (const char c : text) {
        if (kVerbatimMarks.find(c) == kNowhere) marked += c;
    }
    return marked += kVerbatimEnd;
}

std::string RestoreQuotes(std::string_view text) {
    constexpr std::string_view kQuote = "!!";
    if (text.starts_with(kQuote)) return std::string(text);
    const std::string blanked = Blanked(text);
    std::string restored;
    size_t from = 0;
    for (size_t at = blanked.find(kQuote); at != kNowhere; at = blanked.find(kQuote, from)) {
        restored.append(text.substr(from, at - from)) += '\'';
        from = at + kQuote.size();
    }
    return restored.append(text.substr(from));
}

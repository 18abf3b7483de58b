/*
 * Reads HTML in one pass from front to back and cuts it into paragraphs. PageText takes the words
 * up to a "<", then the tag up to its end; words gather in the current paragraph, and a block tag
 * hands that to EndParagraph and starts another.
 */
#include "host/desktop/bridge/PageText.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "GavoUtil/text/Strings.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool IsOneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

/// Takes what stands before the marker, and the marker too, off the text.
std::string_view TakeUntil(std::string_view& text, std::string_view marker) {
    // Without the marker everything is taken and the text is left empty, which ends the loop in
    // PageText.
    const std::string_view taken = text.substr(0, text.find(marker));
    text.remove_prefix(std::min(taken.size() + marker.size(), text.size()));
    return taken;
}

void AppendWords(std::string& text, std::string_view words) {
    for (const char character : words) {
        // Looking at the end of the text squeezes blanks across tags too: "a " followed by " b"
        // gives "a b".
        if (kBlanks.find(character) == std::string_view::npos) {
            text += character;
        } else if (!text.ends_with(' ')) {
            text += ' ';
        }
    }
}

void EndParagraph(std::vector<Paragraph>& page, Paragraph paragraph) {
    // "&amp;" comes last, so that "&amp;lt;" ends as "&lt;" and not as "<".
    constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&copy;", "©"}, {"&amp;", "&"}};
    paragraph.text = Trim(paragraph.text);
    for (const auto& [entity, character] : kEntities) ZunReplace(paragraph.text, entity, character);
    if (!paragraph.text.empty()) page.push_back(std::move(paragraph));
}

}  // namespace

std::vector<Paragraph> PageText(std::string_view html) {
    std::vector<Paragraph> page;
    Paragraph current;
    // While a script, style or title is skipped this holds its end tag, such as "/script";
    // otherwise it is empty.
    std::string unseenUntil;
    while (!html.empty()) {
        const std::string_view words = TakeUntil(html, "<");
        if (unseenUntil.empty()) AppendWords(current.text, words);
        // Inside a script a "<" may be anything, so only the end tag is looked for.
        if (!unseenUntil.empty() && ToLower(html.substr(0, unseenUntil.size())) != unseenUntil) continue;

        // A comment may contain ">", so it runs to its own end marker.
        const std::string_view inside = TakeUntil(html, html.starts_with("!--") ? "-->" : ">");
        const std::string tag = ToLower(inside.substr(0, inside.find_first_of(kBlanks)));
        // Both "/p" and "br/" lose their slash here and match the plain names.
        const std::string_view name = Trim(tag, "/");
        const bool opens = !tag.starts_with('/');
        unseenUntil = opens && IsOneOf(name, {"title", "script", "style"}) ? "/" + tag : "";

        const bool isHeading = IsOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"});
        if (isHeading || IsOneOf(name, {"p", "div", "br", "li", "tr", "hr"})) {
            // In "<h1>A</h1>b" the opening tag starts a heading, the closing tag files "A" and
            // starts plain text, and "b" is filed after the loop.
            EndParagraph(page, std::exchange(current, {.isHeading = isHeading && opens}));
        }
    }
    EndParagraph(page, std::move(current));
    return page;
}

/*
 * Recognises byte-order marks, line ends and comment lines, and cuts lines off the front of a
 * text.
 */
#include "GavoUtil/text/Lines.h"

#include <utility>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineBreak(char character) {
    return character == '\n' || character == '\r';
}

}  // namespace

bool IsInvalidLine(std::string_view line) {
    return line.empty() || line.front() == '\0' || line.front() == '#' || IsLineBreak(line.front());
}

void RemoveLastNR(std::string& text) {
    // The limit of two keeps further blank lines: "a\n\n\n" becomes "a\n".
    for (int removed = 0; removed < 2 && !text.empty() && IsLineBreak(text.back()); ++removed) text.pop_back();
}

bool HasUTF8Sign(std::string_view text) {
    return text.starts_with(kByteOrderMark);
}

std::string_view RemoveUTF8(std::string_view text) {
    return HasUTF8Sign(text) ? text.substr(kByteOrderMark.size()) : text;
}

std::string GetZnLine(std::string& text) {
    size_t end = text.find("\n\r");
    if (end == std::string::npos) end = text.find("\r\n");
    // Without a two-character line end the whole rest counts as the last line and the text is left
    // empty.
    if (end == std::string::npos) return std::exchange(text, {});
    std::string line = text.substr(0, end);
    text.erase(0, end + 2);
    return line;
}

/*
 * Splits, counts, replaces, trims and encodes byte strings. The searching loops share Find and
 * move a view past each match, so matches never overlap. SplitNumbers builds the number lists on
 * top of ZunSplitStr, with a parser from Numbers.h passed in by each overload.
 */
#include "GavoUtil/text/Strings.h"

#include <algorithm>

#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

/// An empty pattern occurs nowhere.
size_t Find(std::string_view text, std::string_view pattern) {
    // string_view::find would report an empty pattern at 0, and the loops below would then advance
    // by nothing and never end.
    return pattern.empty() ? kNowhere : text.find(pattern);
}

template <class Number, class Parse>
void SplitNumbers(std::vector<Number>& numbers, std::string_view text, std::string_view separator, Parse parse) {
    numbers.clear();
    for (const std::string& piece : ZunSplitStr(text, separator)) {
        // An empty piece would parse as 0 and could not be told from a real zero.
        if (!piece.empty()) numbers.push_back(static_cast<Number>(parse(piece)));
    }
}

std::string char2hex(char byte) {
    // Where char is signed, a byte such as 0xE4 would print as FFFFFFE4 without the cast.
    return Format("%02X", static_cast<unsigned char>(byte));
}

}  // namespace

std::vector<std::string> ZunSplitStr(std::string_view text, std::string_view separator) {
    if (text.empty()) return {};
    std::vector<std::string> pieces;
    for (size_t at; (at = Find(text, separator)) != kNowhere; text.remove_prefix(at + separator.size())) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator is a piece even when empty: "a|" gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> ZunSplitStr(std::string_view text, std::string_view begin, std::string_view end) {
    std::vector<std::string> pieces;
    for (size_t start; (start = Find(text, begin)) != kNowhere;) {
        text.remove_prefix(start + begin.size());
        const size_t length = Find(text, end);
        // A begin marker without an end is dropped: with "[" and "]", "[a][b" gives only "a".
        if (length == kNowhere) break;
        pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(length + end.size());
    }
    return pieces;
}

void ZunSplitStr(std::vector<int>& numbers, std::string_view text, std::string_view separator) {
    SplitNumbers(numbers, text, separator, String2Int);
}

void ZunSplitStr(std::vector<int>& numbers, std::string_view text, std::string_view separator, int floor) {
    ZunSplitStr(numbers, text, separator);
    std::erase_if(numbers, [floor](int number) { return number <= floor; });
}

void ZunSplitStr(std::vector<float>& numbers, std::string_view text, std::string_view separator) {
    SplitNumbers(numbers, text, separator, String2Double);
}

int ZunReplace(std::string& text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    std::string_view rest = text;
    int count = 0;
    for (size_t at; (at = Find(rest, pattern)) != kNowhere; rest.remove_prefix(at + pattern.size())) {
        // The result grows in a string of its own, because rest still points into text.
        // Replacements are not searched again.
        result.append(rest.substr(0, at)).append(replacement);
        ++count;
    }
    if (count > 0) text = result.append(rest);
    return count;
}

int ZunCalCount(std::string_view text, std::string_view pattern) {
    int count = 0;
    for (size_t at; (at = Find(text, pattern)) != kNowhere; text.remove_prefix(at + pattern.size())) ++count;
    return count;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    // If nothing is to be kept, the first search gives npos, which min turns into the size. The
    // second then gives npos + 1, which is 0, so the view is empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

void ZunMemcpy(std::span<char> field, std::string_view text) {
    // Bytes behind the copied text keep their value, so the field must be zeroed beforehand for a
    // short text to end in a terminator.
    text.copy(field.data(), field.size());
}

std::string g_URLEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // Each byte is encoded by itself, so "万" becomes "%E4%B8%87".
        encoded += kUnreserved.find(byte) == kNowhere ? "%" + char2hex(byte) : std::string(1, byte);
    }
    return encoded;
}

#pragma once

// Header-only, so that code which does not link the engine can use it.

#include <string_view>

namespace engine::utf8 {

constexpr char32_t kInvalid = 0xFFFFFFFF;

constexpr bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Takes the first character off a non-empty text. A byte that starts no valid character gives kInvalid.
constexpr char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kInvalid;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3Fu >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || !isContinuation(text.front())) return kInvalid;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[following] || character > 0x10FFFF || surrogate ? kInvalid : character;
}

/// Punctuation that closes what stands before it, so that no line of text begins with it.
constexpr bool isClosingMark(char32_t character) {
    constexpr std::u32string_view kClosing = U"，。、！？；：）】》」』〉〕］｝”’,.!?;:)]}";
    return kClosing.find(character) != std::u32string_view::npos;
}

/// The longest start of the text that has at most `maxBytes` bytes and does not end inside a character.
constexpr std::string_view cutToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && isContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

/// The text without its last character.
constexpr std::string_view withoutLastCharacter(std::string_view text) {
    return text.empty() ? text : cutToBytes(text, text.size() - 1);
}

}  // namespace engine::utf8

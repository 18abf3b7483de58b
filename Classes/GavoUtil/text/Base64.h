#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Base64 as in RFC 4648, with padding. Decoding skips every character outside the alphabet.
class CBase64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::string Decode(std::string_view text);

    // Into a buffer: the length written, or nothing when it does not fit. Encode adds a terminator, not counted.
    static std::optional<size_t> Encode(std::string_view bytes, std::span<char> buffer);
    static std::optional<size_t> Decode(std::string_view text, std::span<char> buffer);
};

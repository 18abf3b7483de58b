/*
 * Converts between bytes and Base64 text through a small bit buffer: new bits enter at the low
 * end, and count tells how many still wait to go out. The forms that fill a caller's buffer
 * convert first and write only when the result fits.
 */
#include "GavoUtil/text/Base64.h"

#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string CBase64::Encode(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Without the cast a negative char would set all the higher bits and spoil those still
        // waiting.
        bits = bits << 8 | static_cast<uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 0x3F];
    }
    // Leftover bits are filled up with zeros: "M" gives T and leaves 2 bits, which become Q, and
    // padding makes it "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string CBase64::Decode(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char character : text) {
        // Padding drops the leftover bits, so joined texts decode one after the other: "TQ==TQ=="
        // gives "MM". Characters outside the alphabet are skipped.
        if (character == '=') count = 0;
        const size_t value = kAlphabet.find(character);
        if (value == std::string_view::npos) continue;
        bits = bits << 6 | static_cast<uint32_t>(value);
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

std::optional<size_t> CBase64::Encode(std::string_view bytes, std::span<char> buffer) {
    const std::string text = Encode(bytes);
    // One byte is kept for the closing zero, which the returned length does not count: 4
    // characters need a buffer of 5.
    if (text.size() >= buffer.size()) return std::nullopt;
    buffer[text.size()] = '\0';
    return text.copy(buffer.data(), text.size());
}

std::optional<size_t> CBase64::Decode(std::string_view text, std::span<char> buffer) {
    const std::string bytes = Decode(text);
    // No closing zero is added here, so an exact fit is enough.
    if (bytes.size() > buffer.size()) return std::nullopt;
    return bytes.copy(buffer.data(), bytes.size());
}

#pragma once

// Wire bytes built by hand, so that a test does not lean on the codec that it checks.

#include <cstdint>
#include <initializer_list>
#include <string>

inline std::string Short(int value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

inline std::string Ints(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (const int32_t value : values) bytes += Short(value) + Short(value >> 16);
    return bytes;
}

inline std::string Padded(std::string text, size_t size) {
    text.resize(size);
    return text;
}

inline std::string Counted(const std::string& text) {
    return Short(static_cast<int>(text.size())) + text;
}

inline std::string Frame(int32_t id, const std::string& body = {}) {
    return "$-$" + Ints({id, static_cast<int32_t>(body.size()), 0, 0}) + body;
}

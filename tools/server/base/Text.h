#pragma once

#include <string_view>

#include "engine/base/Utf8.h"

namespace server {

/// Whether a text can serve as a name: not empty, sound UTF-8, and without control characters.
constexpr bool IsPrintable(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        const char32_t character = engine::utf8::takeCharacter(text);
        if (character == engine::utf8::kInvalid || character < U' ') return false;
    }
    return true;
}

}  // namespace server

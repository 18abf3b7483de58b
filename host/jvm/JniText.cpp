/*
 * Converts text between Java's UTF-16 strings and the program's UTF-8, one character at a time.
 * FromJava joins surrogate pairs and writes bytes through AppendUtf8; ToJava takes characters off
 * the front of the text and splits those beyond 16 bits into pairs. What cannot be decoded becomes
 * U+FFFD in both directions.
 */
#include "host/jvm/JniText.h"

#include <vector>

#include "engine/base/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstPaired = 0x10000;

bool IsSurrogate(char32_t unit, char32_t half) {
    return (unit & ~kSurrogateBits) == half;
}

// For U+00E9 one byte follows: the lead is 0xC0 | 3 = 0xC3, and the next is 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& text, char32_t character) {
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < kFirstPaired ? 2 : 3;
    text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

}  // namespace

std::optional<std::string> FromJava(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    // The extra unit stays zero, so looking one ahead from the last real unit is in range and
    // finds no low surrogate.
    std::vector<jchar> units(static_cast<size_t>(length) + 1);
    env->GetStringRegion(text, 0, length, units.data());

    std::string result;
    for (size_t at = 0; at + 1 < units.size(); ++at) {
        char32_t character = units[at];
        if (IsSurrogate(character, kHighSurrogate) && IsSurrogate(units[at + 1], kLowSurrogate)) {
            // The pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. The increment
            // steps over the low half.
            character = kFirstPaired + ((character & kSurrogateBits) << 10 | (units[++at] & kSurrogateBits));
        } else if (IsSurrogate(character, kHighSurrogate) || IsSurrogate(character, kLowSurrogate)) {
            character = kReplacement;
        }
        AppendUtf8(result, character);
    }
    return result;
}

jstring ToJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        const char32_t character = engine::utf8::takeCharacter(text);
        if (character == engine::utf8::kInvalid) {
            units.push_back(kReplacement);
        } else if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            units.push_back(static_cast<jchar>(kHighSurrogate | (character - kFirstPaired) >> 10));
            // Subtracting 0x10000 would not change the low ten bits, so they are taken directly.
            units.push_back(static_cast<jchar>(kLowSurrogate | (character & kSurrogateBits)));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

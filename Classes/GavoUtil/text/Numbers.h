#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

/// The int32 nearest to the value: a sum or product of numbers from outside stops at the end of the range instead
/// of wrapping round.
constexpr int32_t NearestInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline std::string GavoToString(int32_t number) {
    return std::to_string(number);
}
inline std::string GavoToString(uint32_t number) {
    return std::to_string(number);
}
inline std::string GavoToString(uint8_t number) {
    return std::to_string(number);
}

/// With two decimals.
std::string GavoToString(float number);

/// An amount of coins or chips for a label, cut to two decimals: 12399 gives "1.23万".
std::string GavoNumTransfer(int64_t amount);

/// The same, rounded: 12399 gives "1.24万".
std::string GavoNumTransfer2(int64_t amount);

/// GavoNumTransfer for the digit pictures: 12399 gives "1p23w".
std::string GavoNumTransfer3(int64_t amount);

/// For the digit pictures, in full up to ten digits.
std::string GavoNumTransfer4(int64_t amount);

// The number at the start of a text, after any blanks; 0 when there is none. Beyond its type's range it gives
// the nearest end of the range.
int32_t String2Int(std::string_view text);
/// The numbers of a text such as "3|9" or "2016/5/22", one between each two separators, each read as String2Int
/// reads it; how many were read before a part that holds none, at most out's size.
size_t String2Ints(std::string_view text, char separator, std::span<int32_t> out);
int64_t String2INT64(std::string_view text);
uint64_t String2UINT64(std::string_view text);
double String2Double(std::string_view text);

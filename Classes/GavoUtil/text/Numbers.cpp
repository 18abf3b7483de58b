/*
 * Shortens large amounts for labels and reads numbers from texts. The GavoNumTransfer functions
 * pick a unit with UnitOf, scale the amount and let ShortDecimal write it; amounts below 10000,
 * negative ones included, are written in full. The String2 functions copy their text first,
 * because the strto functions need a terminator that a string_view may lack.
 */
#include "GavoUtil/text/Numbers.h"

#include <algorithm>
#include <cstdlib>

#include "GavoUtil/text/Format.h"

namespace {

struct Unit {
    int64_t size;
    const char* word;
    char letter;
};

constexpr Unit kTenThousand{10'000, "万", 'w'};
constexpr Unit kHundredMillion{100'000'000, "亿", 'y'};

const Unit& UnitOf(int64_t amount) {
    return amount < kHundredMillion.size ? kTenThousand : kHundredMillion;
}

/// At most two decimals, without trailing zeros.
std::string ShortDecimal(double value) {
    std::string text = GavoToString(static_cast<float>(value));
    // GavoToString has written two decimals, so the erasing stops at the point at the latest: 1.20
    // gives "1.2" and 3.00 gives "3".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string CutToUnit(int64_t amount, const Unit& unit) {
    // Whole-number division cuts instead of rounding: 12399 / 100 is 123, written as 1.23.
    const int64_t hundredths = amount / (unit.size / 100);
    return ShortDecimal(static_cast<double>(hundredths) * 0.01);
}

}  // namespace

std::string GavoToString(float number) {
    return Format("%.02f", number);
}

std::string GavoNumTransfer(int64_t amount) {
    if (amount < kTenThousand.size) return std::to_string(amount);
    const Unit& unit = UnitOf(amount);
    return CutToUnit(amount, unit) + unit.word;
}

std::string GavoNumTransfer2(int64_t amount) {
    if (amount < kTenThousand.size) return std::to_string(amount);
    const Unit& unit = UnitOf(amount);
    // Here 1.2399 reaches Format uncut, which rounds it to 1.24.
    return ShortDecimal(static_cast<double>(amount) / static_cast<double>(unit.size)) + unit.word;
}

std::string GavoNumTransfer3(int64_t amount) {
    if (amount < kTenThousand.size) return std::to_string(amount);
    const Unit& unit = UnitOf(amount);
    std::string digits = CutToUnit(amount, unit);
    std::ranges::replace(digits, '.', 'p');
    return digits + unit.letter;
}

std::string GavoNumTransfer4(int64_t amount) {
    constexpr int64_t kElevenDigits = 10'000'000'000;
    // 9999999999 stays in full, while 10000000000 gives "100y".
    return amount < kElevenDigits ? std::to_string(amount) : GavoNumTransfer3(amount);
}

int32_t String2Int(std::string_view text) {
    // Reading 64 bits first lets NearestInt32 bring 3000000000 down to 2147483647.
    return NearestInt32(String2INT64(text));
}

size_t String2Ints(std::string_view text, char separator, std::span<int32_t> out) {
    const std::string copy(text);
    const char* at = copy.c_str();
    size_t count = 0;
    while (count < out.size()) {
        char* end = nullptr;
        const long long value = std::strtoll(at, &end, 10);
        // No digits were read: "3||9" stops at its empty part and gives 1.
        if (end == at) break;
        out[count++] = NearestInt32(value);
        if (*end != separator) break;
        at = end + 1;
    }
    return count;
}

int64_t String2INT64(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

uint64_t String2UINT64(std::string_view text) {
    return std::strtoull(std::string(text).c_str(), nullptr, 10);
}

double String2Double(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

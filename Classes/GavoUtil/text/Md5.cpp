/*
 * Computes MD5 digests one byte at a time. A context from MD5Init takes the bytes through
 * MD5Update, which runs Transform whenever a block of 64 is full. MD5Final pads the message,
 * writes the digits and leaves the context used up, so each digest needs a new one.
 */
#include "GavoUtil/text/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "GavoUtil/text/Format.h"

namespace {

constexpr size_t kBlockBytes = 64;
constexpr size_t kLengthBytes = 8;
constexpr size_t kSteps = 64;

struct Md5Context {
    std::array<uint32_t, 4> state;
    std::array<uint32_t, kBlockBytes / 4> block{};
    uint64_t length = 0;
};

// The table holds the whole part of 2^32 * |sin(step + 1)|, in radians, and is built on the first
// call.
uint32_t SineConstant(size_t step) {
    static const auto kTable = [] {
        std::array<uint32_t, kSteps> table{};
        for (size_t i = 0; i < kSteps; ++i) {
            table[i] = static_cast<uint32_t>(std::ldexp(std::fabs(std::sin(static_cast<double>(i + 1))), 32));
        }
        return table;
    }();
    return kTable[step];
}

void Transform(Md5Context& context) {
    constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    auto [a, b, c, d] = context.state;
    for (size_t step = 0; step < kSteps; ++step) {
        const size_t round = step / 16;
        const uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const size_t word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const uint32_t sum = a + mixed[round] + SineConstant(step) + context.block[word[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
    // MD5Update ORs its bytes into the words, so the block must be zero before the next one
    // begins.
    context.block = {};
}

Md5Context MD5Init() {
    return {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void MD5Update(Md5Context& context, uint8_t byte) {
    const auto at = static_cast<size_t>(context.length++ % kBlockBytes);
    // The first byte of a word is its lowest: byte 5 goes to word 1, shifted by 8.
    context.block[at / 4] |= uint32_t{byte} << (at % 4 * 8);
    if (at == kBlockBytes - 1) Transform(context);
}

std::string MD5Final(Md5Context& context) {
    // Taken before the padding, because MD5Update counts those bytes in length as well.
    const uint64_t bitCount = context.length * 8;
    // After a 3-byte text, 0x80 goes to place 3, zeros fill 4 to 55 and the length takes 56 to 63,
    // which triggers the last Transform. With 56 or more bytes in the block, the padding runs on
    // into another one.
    MD5Update(context, 0x80);
    while (context.length % kBlockBytes != kBlockBytes - kLengthBytes) MD5Update(context, 0);
    for (size_t i = 0; i < kLengthBytes; ++i) MD5Update(context, static_cast<uint8_t>(bitCount >> (i * 8)));

    std::string digits;
    for (const uint32_t word : context.state) {
        for (int shift = 0; shift < 32; shift += 8) digits += Format("%02X", word >> shift & 0xFF);
    }
    return digits;
}

}  // namespace

std::string ZunMD5(std::string_view text) {
    return text.empty() ? "" : ZunMD5(text.data(), text.size());
}

std::string ZunMD5(const void* bytes, size_t length) {
    Md5Context context = MD5Init();
    for (size_t i = 0; i < length; ++i) MD5Update(context, static_cast<const uint8_t*>(bytes)[i]);
    return MD5Final(context);
}

#pragma once

#include <cstdint>
#include <initializer_list>

/// A 32-bit word of the named bits of `Flag`. It is laid out as that word, so it can stand in wire and file records.
template <class Flag>
class Flags {
public:
    constexpr Flags() = default;
    constexpr explicit Flags(uint32_t bits) : bits_(bits) {}
    constexpr Flags(std::initializer_list<Flag> flags) {
        for (Flag flag : flags) Set(flag);
    }

    constexpr bool Has(Flag flag) const { return (bits_ & static_cast<uint32_t>(flag)) != 0; }
    constexpr void Set(Flag flag, bool on = true) {
        bits_ = on ? bits_ | static_cast<uint32_t>(flag) : bits_ & ~static_cast<uint32_t>(flag);
    }
    constexpr void Clear(Flag flag) { Set(flag, false); }
    constexpr uint32_t Bits() const { return bits_; }

    constexpr bool operator==(const Flags&) const = default;

private:
    uint32_t bits_ = 0;
};

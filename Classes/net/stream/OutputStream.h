#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "Integers and records travel as their bytes in memory");

/// The growable byte array into which a frame is written. Every write answers the number of bytes it added.
class CZunOStm {
public:
    CZunOStm() = default;
    explicit CZunOStm(std::string_view bytes) : bytes_(bytes) {}

    size_t Write(const void* bytes, size_t count) { return Writefront(bytes, count, bytes_.size()); }
    size_t Write(int32_t value) { return Write(&value, sizeof value); }
    size_t Write(uint32_t value) { return Write(&value, sizeof value); }
    size_t Write(uint16_t value) { return Write(&value, sizeof value); }
    size_t Write(uint8_t value) { return Write(&value, sizeof value); }
    /// A 16-bit byte count, then the text. What the count cannot express is cut off.
    size_t Write(std::string_view text);

    /// Inserts at a position, or at the end when the position lies beyond it.
    size_t Writefront(const void* bytes, size_t count, size_t at);

    /// Null when empty.
    const char* BeginBuf() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    size_t GetSize() const { return bytes_.size(); }
    std::string_view Bytes() const { return bytes_; }
    std::string TakeBytes() && { return std::move(bytes_); }
    void ClearOStm() { bytes_.clear(); }

    void EcryptStm(size_t from, std::string_view key);
    void DecryptStm(size_t from, std::string_view key) { EcryptStm(from, key); }

private:
    std::string bytes_;
};

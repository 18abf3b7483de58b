#pragma once

#include <string>
#include <string_view>

/// The bytes of one receive.
class CZunRecv {
public:
    explicit CZunRecv(std::string_view bytes) : bytes_(bytes) {}

    std::string_view Bytes() const { return bytes_; }
    /// Null when empty.
    const char* BeginBuf() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    /// Takes the next bytes; null when fewer remain.
    const char* GetBuf(size_t count);
    /// A hex dump, ten values to the line.
    std::string GetASCII() const;

    void EcryptStm(size_t from, std::string_view key);
    void DecryptStm(size_t from, std::string_view key) { EcryptStm(from, key); }

private:
    std::string bytes_;
    size_t read_ = 0;
};

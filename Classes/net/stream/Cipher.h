#pragma once

#include <span>
#include <string_view>

/// XORs the bytes with a repeating key, Deployment::frameCipherKey. The server speaks clear text, so no frame
/// passes through here.
inline void NtfEncrypt(std::span<char> bytes, std::string_view key) {
    if (key.empty()) return;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

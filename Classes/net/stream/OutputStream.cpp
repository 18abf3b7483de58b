#include "net/stream/OutputStream.h"

#include <algorithm>
#include <limits>

#include "engine/base/Utf8.h"
#include "net/stream/Cipher.h"

size_t CZunOStm::Write(std::string_view text) {
    text = engine::utf8::cutToBytes(text, std::numeric_limits<uint16_t>::max());
    const size_t prefix = Write(static_cast<uint16_t>(text.size()));
    return prefix + Write(text.data(), text.size());
}

size_t CZunOStm::Writefront(const void* bytes, size_t count, size_t at) {
    if (!bytes) return 0;
    bytes_.insert(std::min(at, bytes_.size()), static_cast<const char*>(bytes), count);
    return count;
}

void CZunOStm::EcryptStm(size_t from, std::string_view key) {
    if (from < bytes_.size()) NtfEncrypt(std::span(bytes_).subspan(from), key);
}

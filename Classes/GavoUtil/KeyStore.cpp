/*
 * Seals short secrets with libsodium's secretbox and opens them again, using a key file in the
 * writable folder. Sealing creates the key when there is none to use, while opening only reads it,
 * since a fresh key could not open older text.
 */
#include "GavoUtil/KeyStore.h"

#include <sodium.h>

#include "GavoUtil/text/Base64.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Files.h"

namespace {

constexpr mode_t kOwnerOnly = 0600;
// A box is the nonce, then the authentication tag and ciphertext: 24 + 16 = 40 bytes more than the
// secret.
constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::filesystem::path KeyFile() {
    return engine::files::writableFolder() / "install.key";
}

std::optional<std::string> ReadKey() {
    auto key = engine::readWholeFile(KeyFile());
    if (key && key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return key;
}

// A file that exists but yields no usable key is set aside before a new one is written; if that
// fails, nothing is sealed.
std::optional<std::string> ReadOrMakeKey() {
    if (auto key = ReadKey()) return key;

    std::error_code ignored;
    if (std::filesystem::exists(KeyFile(), ignored) && !engine::setAside(KeyFile())) return std::nullopt;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    if (!engine::writeFileSafely(KeyFile(), key, kOwnerOnly)) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::string> SealSecret(std::string_view secret) {
    // A repeated sodium_init returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) return std::nullopt;
    auto key = ReadOrMakeKey();
    if (!key) return std::nullopt;

    std::string box(kOverhead + secret.size(), '\0');
    unsigned char* nonce = Bytes(box);
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    std::string plain(secret);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Bytes(plain), plain.size(), nonce, Bytes(*key));
    return CBase64::Encode(box);
}

std::optional<std::string> OpenSecret(std::string_view sealed) {
    std::string box = CBase64::Decode(sealed);
    auto key = ReadKey();
    // The size check also keeps the subtraction below from wrapping around.
    if (sodium_init() < 0 || !key || box.size() < kOverhead) return std::nullopt;

    std::string secret(box.size() - kOverhead, '\0');
    const unsigned char* nonce = Bytes(box);
    const int result = crypto_secretbox_open_easy(Bytes(secret), nonce + crypto_secretbox_NONCEBYTES,
                                                  box.size() - crypto_secretbox_NONCEBYTES, nonce, Bytes(*key));
    if (result != 0) return std::nullopt;
    return secret;
}

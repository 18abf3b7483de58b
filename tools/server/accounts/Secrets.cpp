/*
 * Hashes and checks login digests with libsodium and draws session keys from its random source.
 */
#include "tools/server/accounts/Secrets.h"

#include <sodium.h>

#include <limits>
#include <stdexcept>

namespace server {
namespace {

void StartSodium() {
    // Starting again is harmless: sodium_init then returns 1, and a negative result alone means
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

}  // namespace

std::string HashPassword(std::string_view digest, HashCost cost) {
    StartSodium();
    const bool minimal = cost == HashCost::Minimal;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, digest.data(), digest.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::bad_alloc();
    }
    // The text carries its own salt and cost settings, so PasswordMatches needs no HashCost.
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view digest) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), digest.data(), digest.size()) == 0;
}

int32_t NewSessionKey() {
    StartSodium();
    // The draw is from 0 to 2147483646, so the sum is never 0 and cannot overflow.
    return 1 + static_cast<int32_t>(randombytes_uniform(std::numeric_limits<int32_t>::max()));
}

}  // namespace server

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// Minimal is for tests, where a login must take no time.
enum class HashCost { Interactive, Minimal };

/// A salted Argon2id hash of the digest that the client sends in place of a password.
std::string HashPassword(std::string_view digest, HashCost cost);
bool PasswordMatches(const std::string& hash, std::string_view digest);

/// A positive number that nobody can guess. It lets a client resume its session.
int32_t NewSessionKey();

}  // namespace server

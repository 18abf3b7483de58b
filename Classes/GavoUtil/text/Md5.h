#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The digest that the protocol sends for a password, as 32 upper-case hexadecimal digits.
/// No password has no digest: an empty text stays empty.
std::string ZunMD5(std::string_view text);

/// The plain RFC 1321 digest, also of nothing.
std::string ZunMD5(const void* bytes, size_t length);

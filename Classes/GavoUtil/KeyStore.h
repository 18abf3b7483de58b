#pragma once

// Authenticated encryption under a random key of this installation, kept in a file that only its owner can read.

#include <optional>
#include <string>
#include <string_view>

/// The secret as printable ciphertext; nothing when no key can be kept.
std::optional<std::string> SealSecret(std::string_view secret);

/// Nothing when the text was changed, or sealed by another installation.
std::optional<std::string> OpenSecret(std::string_view sealed);

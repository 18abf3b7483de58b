#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The key-value store in the writable folder's "settings.json". It is read on first use, and every change is saved
/// before its call returns. Main thread only.
namespace engine::settings {

// Nothing when the key is absent or holds another type.
std::optional<int> getInt(std::string_view key);
std::optional<bool> getBool(std::string_view key);
std::optional<double> getDouble(std::string_view key);
std::optional<std::string> getString(std::string_view key);

void setInt(std::string_view key, int value);
void setBool(std::string_view key, bool value);
void setDouble(std::string_view key, double value);
void setString(std::string_view key, std::string_view value);

/// Forgets what was read, at shut-down.
void close();

}  // namespace engine::settings

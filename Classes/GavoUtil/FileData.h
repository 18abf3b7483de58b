#pragma once

#include <optional>
#include <string>
#include <string_view>

class CZunCsvUtl;

/// A resource's bytes: from the update folder, else the pack, else the application package.
std::optional<std::string> ZunGetFileData(std::string_view name);

/// A file straight from the disk; nothing when it is missing or empty.
std::optional<std::string> ZunReadFile(const std::string& path);

/// Takes a file that a peer sent. It is dropped: no peer may write to the player's disk.
inline void ZunWriteToFile(std::string_view /*path*/, std::string_view /*bytes*/) {}

/// The writable folder, ending with "/".
std::string GetWritablePath();

/// Reads a CSV resource that has a header row. False when it is missing or empty.
bool load_table(CZunCsvUtl& csv, std::string_view name);

/// As load_table, and the table must have the column.
bool NtfLoadCsv(CZunCsvUtl& csv, std::string_view name, std::string_view column);

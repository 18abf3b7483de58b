#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where files come from. Main thread only.
namespace engine::files {

/// The host names both folders before the game launches; the writable one is created.
void setFolders(const std::filesystem::path& package, const std::filesystem::path& writable);

/// The read-only folder of the application package.
const std::filesystem::path& packageFolder();
const std::filesystem::path& writableFolder();

/// The game's own lookup, which read() asks first.
using Lookup = std::function<std::optional<std::string>(std::string_view name)>;
void setLookup(Lookup lookup);

/// A file's bytes: from the lookup, else from the package, or from the disk when the name is absolute.
std::optional<std::string> read(std::string_view name);

/// As read(), for a picture, sound or animation that ought to exist: a miss is reported.
std::optional<std::string> readResource(std::string_view name);

/// Logs, once for each name, that a resource is missing or damaged.
void reportBadResource(std::string_view name, std::string_view problem);

/// Every name reported since the folders were set.
std::vector<std::string> badResources();

}  // namespace engine::files

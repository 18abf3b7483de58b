#include "engine/services/Files.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/SafeFile.h"

namespace engine::files {
namespace {

std::filesystem::path packagePath;
std::filesystem::path writablePath;
Lookup gameLookup;
std::set<std::string> reported;

}  // namespace

void setFolders(const std::filesystem::path& package, const std::filesystem::path& writable) {
    std::error_code error;
    packagePath = std::filesystem::absolute(package, error);
    writablePath = std::filesystem::absolute(writable, error);
    std::filesystem::create_directories(writablePath, error);
    if (error) log::warn("cannot create " + writablePath.string() + ": " + error.message());
    reported.clear();
}

const std::filesystem::path& packageFolder() {
    return packagePath;
}

const std::filesystem::path& writableFolder() {
    return writablePath;
}

void setLookup(Lookup lookup) {
    gameLookup = std::move(lookup);
}

std::optional<std::string> read(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (gameLookup) {
        if (auto bytes = gameLookup(name)) return bytes;
    }
    return readWholeFile(packagePath / name);
}

std::optional<std::string> readResource(std::string_view name) {
    auto bytes = read(name);
    if (!bytes && !name.empty()) reportBadResource(name, "missing");
    return bytes;
}

void reportBadResource(std::string_view name, std::string_view problem) {
    if (reported.emplace(name).second) log::warn(std::string(name) + ": " + std::string(problem));
}

std::vector<std::string> badResources() {
    return {reported.begin(), reported.end()};
}

}  // namespace engine::files

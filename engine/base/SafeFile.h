#pragma once

// Whole-file reading and crash-safe writing. Header-only, so that code which does not link the engine can use it.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or nothing when it is missing or cannot be read.
inline std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    ssize_t count;
    while ((count = ::read(file, block, sizeof block)) != 0) {
        if (count < 0 && errno != EINTR) break;
        if (count > 0) bytes.append(block, static_cast<size_t>(count));
    }
    ::close(file);
    if (count < 0) return std::nullopt;
    return bytes;
}

/// Writes a temporary file, syncs it and renames it: whatever happens, `path` holds its old or its new content.
[[nodiscard]] inline bool writeFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                          mode_t mode = 0644) {
    const std::string temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) break;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    const bool synced = bytes.empty() && ::fsync(file) == 0;
    if (::close(file) == 0 && synced && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

/// Renames a file that cannot be understood to the first free "NAME.damaged-N", so that nothing overwrites it.
inline bool setAside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        const std::string name = path.string() + ".damaged-" + std::to_string(number);
        if (::access(name.c_str(), F_OK) != 0) return ::rename(path.c_str(), name.c_str()) == 0;
    }
}

}  // namespace engine

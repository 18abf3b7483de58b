#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Null when the file cannot be opened. Programs that the game starts do not inherit it.
inline FileHandle OpenFile(const std::string& path, const std::string& mode) {
    return FileHandle(std::fopen(path.c_str(), (mode + "e").c_str()));
}

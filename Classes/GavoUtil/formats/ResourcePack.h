#pragma once

// A pack holds many files in one, uncompressed. All numbers are signed, 32 bits wide and little-endian:
//
//     header   entry count, index offset, index length
//     entry    name (260 bytes, zero-padded), data offset, reported size, reserved, length to read

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GavoUtil/FileHandle.h"

class CZunProvider;

/// Where one file lies in a pack.
struct CZnReadArg {
    const CZunProvider* provider = nullptr;
    int32_t offset = 0;
    int32_t size = 0;
    int32_t length = 0;

    std::optional<std::string> GetDataBuf() const;
};

using PackIndex = std::map<std::string, CZnReadArg>;

/// One open pack file. Nothing in it is trusted: every read is checked against the file's size first.
class CZunProvider {
public:
    bool OpenProvider(const std::string& path);
    void CloseProvider();

    bool ReadBuffer(std::span<char> destination, int32_t offset) const;
    std::optional<std::string> GetDataBuffer(int32_t length, int32_t offset) const;

    /// Enters the pack's files in the index, over any of the same name. When the index or a file lies outside the
    /// file, or the header is cut, nothing is entered and the answer says what is wrong.
    std::optional<std::string> GenResMap(PackIndex& index) const;

private:
    bool Holds(int64_t length, int64_t offset) const;

    FileHandle file_;
    int64_t size_ = 0;
};

/// The files of one or more packs, by name.
class ResourcePack {
public:
    /// False for a file that cannot be read or is damaged; FindDamage says which.
    bool Open(const std::string& path);
    /// What makes Open refuse the file, in a few words; nothing when it would be opened.
    static std::optional<std::string> FindDamage(const std::string& path);
    /// FindDamage's answer for a file that cannot be opened at all.
    static constexpr std::string_view kUnreadable = "it cannot be read";

    /// Names match exactly, except that "\" stands for "/".
    std::optional<std::string> Read(std::string_view name) const;

    const PackIndex& Index() const { return index_; }

private:
    std::vector<std::unique_ptr<CZunProvider>> providers_;
    PackIndex index_;
};

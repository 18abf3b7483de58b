/*
 * Builds the bytes of a resource pack in memory, so that tests need no packing tool. Space for
 * header and index is set aside first, then each file's data is appended and its index entry
 * filled in.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

/// A pack laid out by hand: the header, the index, then the data.
struct PackBuilder {
    static constexpr size_t kCountAt = 0, kIndexOffsetAt = 4, kIndexLengthAt = 8;
    // These are places in the first entry; later ones lie 276 bytes further on each time. An entry
    // is 260 bytes of name and four 4-byte numbers, the third of which stays zero.
    static constexpr size_t kNameAt = 12, kOffsetAt = kNameAt + 260, kSizeAt = kOffsetAt + 4,
                            kLengthAt = kOffsetAt + 12;
    static constexpr size_t kEntryBytes = 276;

    explicit PackBuilder(const std::vector<std::pair<std::string, std::string>>& files)
        : bytes(kNameAt + files.size() * kEntryBytes, '\0') {
        Put(kCountAt, files.size()).Put(kIndexOffsetAt, kNameAt).Put(kIndexLengthAt, files.size() * kEntryBytes);
        size_t entry = 0;
        for (const auto& [name, data] : files) {
            // The zeros already there end the name, so it must be shorter than 260 bytes.
            name.copy(&bytes[entry + kNameAt], name.size());
            // The offset is the size before the data is appended: with two files the first starts
            // at 12 + 2 * 276 = 564.
            Put(entry + kOffsetAt, bytes.size()).Put(entry + kSizeAt, data.size()).Put(entry + kLengthAt, data.size());
            bytes += data;
            entry += kEntryBytes;
        }
    }

    PackBuilder& Put(size_t at, int64_t number) {
        const auto word = static_cast<int32_t>(number);
        std::memcpy(&bytes[at], &word, sizeof word);
        return *this;
    }

    std::string bytes;
};

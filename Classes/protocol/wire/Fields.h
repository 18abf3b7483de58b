#pragma once

// The pieces from which records and bodies are declared.
//
// A struct of fixed size travels as its bytes, so its members are its field list and it asserts its size. A struct
// with texts or lists names its fields once, in wire order, for reading and writing alike:
//
//     static void Fields(auto& self, auto& io) { io(self.mode, CountOf(self.rows), self.page, ItemsOf(self.rows)); }
//
// A std::string is a 16-bit byte count and the bytes; a bare std::vector is a 32-bit count and the items.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Utf8.h"
#include "protocol/wire/MessageId.h"

/// A zero-padded text field of `Size` bytes. Assigning keeps at most `MaxBytes` and never half a character.
template <size_t Size, size_t MaxBytes = Size - 1>
class FixedText {
    static_assert(MaxBytes <= Size);

public:
    constexpr FixedText() = default;
    template <std::convertible_to<std::string_view> Text>
    constexpr FixedText(const Text& text) {  // NOLINT(google-explicit-constructor)
        engine::utf8::cutToBytes(text, MaxBytes).copy(bytes_.data(), MaxBytes);
    }

    /// A full field has no terminator.
    constexpr std::string_view View() const {
        const std::string_view whole(bytes_.data(), Size);
        return whole.substr(0, whole.find('\0'));
    }
    std::string Str() const { return std::string(View()); }

private:
    std::array<char, Size> bytes_{};
};

/// A text field that may be filled to its last byte.
template <size_t Size>
using FullText = FixedText<Size, Size>;

using NicknameText = FixedText<36>;

/// A 64-bit integer that needs only the alignment of its two words, so that no record gets padding.
class WireInt64 {
public:
    constexpr WireInt64(int64_t value = 0)  // NOLINT(google-explicit-constructor)
        : low_(static_cast<uint32_t>(value)), high_(static_cast<int32_t>(value >> 32)) {}

    constexpr operator int64_t() const { return int64_t{high_} << 32 | low_; }  // NOLINT(google-explicit-constructor)
    constexpr int32_t Low() const { return static_cast<int32_t>(low_); }

private:
    uint32_t low_;
    int32_t high_;
};

/// Bytes that the client neither reads nor sets.
template <size_t Size>
using Unused = std::array<uint8_t, Size>;

/// Where a message stands in a list that the server sends in several.
enum class PageMode : int32_t { First, Middle, Last, Only };

constexpr bool StartsList(PageMode page) {
    return page == PageMode::First || page == PageMode::Only;
}
constexpr bool EndsList(PageMode page) {
    return page == PageMode::Last || page == PageMode::Only;
}

/// In a field list: the 32-bit count of a list whose ItemsOf comes later.
template <class List>
struct ListCount {
    List& list;
};
template <class List>
ListCount<List> CountOf(List& list) {
    return {list};
}

/// In a field list: the items that the last CountOf announced. A reader keeps the first `limit` of them.
template <class List>
struct ListItems {
    List& list;
    size_t limit;
};
template <class List>
ListItems<List> ItemsOf(List& list, size_t limit = std::numeric_limits<size_t>::max()) {
    return {list, limit};
}

template <MessageId Id>
struct EmptyBody {
    static constexpr MessageId kId = Id;
};

/// A body that is exactly one record: `ChampDetailBody{record}`.
template <MessageId Id, class Record>
struct RecordBody : Record {
    static constexpr MessageId kId = Id;
};

/// A body that is exactly one counted list.
template <MessageId Id, class Item, size_t Limit = std::numeric_limits<size_t>::max()>
struct ListBody {
    static constexpr MessageId kId = Id;
    static constexpr size_t kMaxItems = Limit;
    std::vector<Item> items;

    static void Fields(auto& self, auto& io) { io(CountOf(self.items), ItemsOf(self.items, Limit)); }
};

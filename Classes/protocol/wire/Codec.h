#pragma once

// Reads and writes any record or body declared as Fields.h describes.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/stream/Frame.h"
#include "protocol/wire/Fields.h"

template <class T, class Io>
concept HasFieldList = requires(T& value, Io& io) {
    T::Fields(value, io);
};

/// Travels as its bytes. A wider alignment would be laid out differently from one processor to the next.
template <class T>
concept RawField = std::is_trivially_copyable_v<T> && alignof(T) <= 4;

class FieldWriter {
public:
    explicit FieldWriter(CZunOStm& stream) : stream_(stream) {}

    void operator()(const auto&... fields) { (Put(fields), ...); }

private:
    void Put(const std::string& text) { stream_.Write(std::string_view(text)); }

    template <class Item>
    void Put(const std::vector<Item>& list) {
        (*this)(CountOf(list), ItemsOf(list));
    }

    template <class List>
    void Put(const ListCount<List>& count) {
        stream_.Write(static_cast<uint32_t>(count.list.size()));
    }

    template <class List>
    void Put(const ListItems<List>& items) {
        for (const auto& item : items.list) Put(item);
    }

    template <class T>
    void Put(const T& value) {
        if constexpr (HasFieldList<T, FieldWriter>) {
            T::Fields(value, *this);
        } else if constexpr (!std::is_empty_v<T>) {
            static_assert(RawField<T>);
            stream_.Write(&value, sizeof value);
        }
    }

    CZunOStm& stream_;
};

/// Stops at the first field that the stream cannot supply.
class FieldReader {
public:
    explicit FieldReader(CZunIStm& stream) : stream_(stream) {}

    void operator()(auto&&... fields) { ok_ = ok_ && (Get(fields) && ...); }
    bool ok() const { return ok_; }

private:
    bool Get(std::string& text) { return stream_.Read(text); }

    template <class Item>
    bool Get(std::vector<Item>& list) {
        return Get(CountOf(list)) && Get(ItemsOf(list));
    }

    /// A negative count reads as a huge one, which no body can honour.
    template <class List>
    bool Get(ListCount<List>) {
        return stream_.Read(count_);
    }

    template <class List>
    bool Get(ListItems<List> items) {
        using Item = typename List::value_type;
        const size_t count = count_;
        items.list.clear();
        if constexpr (RawField<Item>) {
            if (count > stream_.GetSize() / sizeof(Item)) return false;
            items.list.resize(std::min(count, items.limit));
            stream_.Read(items.list.data(), items.list.size() * sizeof(Item));
            stream_.Skip((count - items.list.size()) * sizeof(Item));
        } else {
            // The list grows only as items arrive, so a false count allocates nothing.
            for (size_t i = 0; i < count; ++i) {
                Item item;
                if (!Get(item)) return false;
                if (i < items.limit) items.list.push_back(std::move(item));
            }
        }
        return true;
    }

    template <class T>
    bool Get(T& value) {
        if constexpr (HasFieldList<T, FieldReader>) {
            T::Fields(value, *this);
            return ok_;
        } else {
            static_assert(RawField<T>);
            return std::is_empty_v<T> || stream_.Read(value);
        }
    }

    CZunIStm& stream_;
    uint32_t count_ = 0;
    bool ok_ = true;
};

/// Answers the number of bytes written.
template <class Body>
size_t WriteBody(CZunOStm& stream, const Body& body) {
    const size_t start = stream.GetSize();
    FieldWriter writer(stream);
    writer(body);
    return stream.GetSize() - start;
}

/// Nothing when the stream is too short for the body's fields and counts.
template <class Body>
std::optional<Body> ReadBody(CZunIStm& stream) {
    Body body{};
    FieldReader reader(stream);
    reader(body);
    if (!reader.ok()) return std::nullopt;
    return body;
}

/// The whole frame that carries a body.
template <class Body>
std::string EncodeFrame(const Body& body) {
    CZunOStm stream;
    WriteBody(stream, body);
    return MakeFrame({.id = static_cast<int32_t>(Body::kId)}, std::move(stream));
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The ring in which received bytes wait until they make a whole frame. A read takes all it asks for or nothing.
class CZunIStm {
public:
    static constexpr size_t kDefaultCapacity = 0xA0000;

    enum class Search { Empty, Found, NotFound };

    /// While it lives, the ring seems to hold only its next `length` bytes; what is left of them is then skipped.
    class Section {
    public:
        Section(CZunIStm& ring, size_t length);
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;
        ~Section();

    private:
        CZunIStm& ring_;
    };

    explicit CZunIStm(size_t capacity = kDefaultCapacity) : storage_(capacity) {}
    /// A ring just large enough for the bytes, holding them.
    explicit CZunIStm(std::string_view bytes) : CZunIStm(bytes.size() + 1) { AttachData(bytes); }

    size_t GetSize() const { return section_left_.value_or(buffered_); }
    size_t GetLeftLen() const { return GetMaxSize() - buffered_; }
    /// One byte of the capacity always stays free.
    size_t GetMaxSize() const { return storage_.size() - 1; }

    /// False, storing nothing, when there are no bytes or they do not all fit.
    bool AttachData(std::string_view bytes);

    bool Read(void* destination, size_t count);
    /// A 16-bit byte count, then the text.
    bool Read(std::string& text);
    /// An integer or a record, as its bytes.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    bool Read(T& value) { return Read(&value, sizeof value); }

    /// Copies bytes that lie `offset` ahead, without consuming any.
    bool Peek(void* destination, size_t count, size_t offset = 0) const;
    bool BeginWith(std::string_view text) const { return text.size() <= GetSize() && MatchesAt(0, text); }
    std::string CopyData() const;

    /// Skipping more than is buffered empties the ring.
    void Skip(size_t count);
    /// Drops what comes before the pattern. Without the pattern, drops all but an end that may be its start.
    Search SkipBefore(std::string_view pattern);
    void Clear() { Skip(GetSize()); }

private:
    size_t Wrap(size_t position) const { return position < storage_.size() ? position : position - storage_.size(); }
    bool MatchesAt(size_t offset, std::string_view text) const;

    std::vector<char> storage_;
    size_t read_ = 0;
    size_t buffered_ = 0;
    std::optional<size_t> section_left_;
};

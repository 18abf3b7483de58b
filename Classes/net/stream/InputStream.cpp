#include "net/stream/InputStream.h"

#include <algorithm>

CZunIStm::Section::Section(CZunIStm& ring, size_t length) : ring_(ring) {
    ring_.section_left_ = std::min(length, ring_.buffered_);
}

CZunIStm::Section::~Section() {
    ring_.Clear();
    ring_.section_left_.reset();
}

bool CZunIStm::AttachData(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > GetLeftLen()) return false;
    const size_t write = Wrap(read_ + buffered_);
    const size_t beforeWrap = bytes.copy(&storage_[write], storage_.size() - write);
    bytes.substr(beforeWrap).copy(storage_.data(), bytes.size());
    buffered_ += bytes.size();
    return true;
}

bool CZunIStm::Peek(void* destination, size_t count, size_t offset) const {
    if (offset > GetSize() || count > GetSize() - offset) return false;
    const size_t start = Wrap(read_ + offset);
    const size_t beforeWrap = std::min(count, storage_.size() - start);
    char* rest = std::copy_n(&storage_[start], beforeWrap, static_cast<char*>(destination));
    std::copy_n(storage_.data(), count - beforeWrap, rest);
    return true;
}

bool CZunIStm::Read(void* destination, size_t count) {
    if (!Peek(destination, count)) return false;
    Skip(count);
    return true;
}

bool CZunIStm::Read(std::string& text) {
    uint16_t length = 0;
    if (!Peek(&length, sizeof length) || GetSize() - sizeof length < length) return false;
    Skip(sizeof length);
    text.resize(length);
    return Read(text.data(), length);
}

std::string CZunIStm::CopyData() const {
    std::string bytes(GetSize(), '\0');
    Peek(bytes.data(), bytes.size());
    return bytes;
}

void CZunIStm::Skip(size_t count) {
    count = std::min(count, GetSize());
    if (section_left_) *section_left_ -= count;
    buffered_ -= count;
    read_ = buffered_ == 0 ? 0 : Wrap(read_ + count);
}

CZunIStm::Search CZunIStm::SkipBefore(std::string_view pattern) {
    const size_t size = GetSize();
    if (size == 0) return Search::Empty;
    size_t offset = 0;
    while (!MatchesAt(offset, pattern.substr(0, size - offset))) ++offset;
    Skip(offset);
    return GetSize() >= pattern.size() ? Search::Found : Search::NotFound;
}

bool CZunIStm::MatchesAt(size_t offset, std::string_view text) const {
    for (const char byte : text) {
        if (storage_[Wrap(read_ + offset++)] != byte) return false;
    }
    return true;
}

/*
 * Fetches single files out of packs through an index from name to place. ResourcePack::Open has a
 * CZunProvider open the pack and enter its files with GenResMap; Read finds the name, and its
 * CZnReadArg gets the bytes from the provider it points to. That provider must stay open and at
 * the same address while entries refer to it, which is why ResourcePack holds each one by
 * unique_ptr.
 */
#include "GavoUtil/formats/ResourcePack.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Records are copied from the file's bytes unchanged, so the machine must share the pack's byte
// order.
static_assert(std::endian::native == std::endian::little);

struct PackHeader {
    int32_t count;
    int32_t indexOffset;
    int32_t indexLength;
};
static_assert(sizeof(PackHeader) == 12);

struct PackEntry {
    char name[260];
    int32_t offset;
    int32_t size;
    int32_t reserved;
    int32_t length;
};
// The fields lie without gaps: 260 + 4 * 4 = 276 bytes, the step from one entry to the next.
static_assert(sizeof(PackEntry) == 276);

template <class Record>
Record RecordAt(const std::string& bytes, size_t position) {
    // Copying avoids a misaligned pointer into the bytes. The caller makes sure that the record
    // lies wholly within them.
    Record record;
    std::memcpy(&record, bytes.data() + position * sizeof record, sizeof record);
    return record;
}

}  // namespace

std::optional<std::string> CZnReadArg::GetDataBuf() const {
    // A negative size would turn into a huge number in the cast below; a negative length is
    // refused by Holds.
    if (!provider || size < 0) return std::nullopt;
    auto bytes = provider->GetDataBuffer(length, offset);
    // The result has the smaller of the two numbers: size 50 and length 80 give 50 bytes, size 100
    // and length 80 give 80.
    if (bytes) bytes->resize(static_cast<size_t>(std::min(size, length)));
    return bytes;
}

bool CZunProvider::OpenProvider(const std::string& path) {
    file_ = OpenFile(path, "rb");
    struct stat status {};
    if (!file_ || ::fstat(fileno(file_.get()), &status) != 0) {
        CloseProvider();
        return false;
    }
    size_ = status.st_size;
    return true;
}

void CZunProvider::CloseProvider() {
    file_.reset();
    size_ = 0;
}

bool CZunProvider::Holds(int64_t length, int64_t offset) const {
    // The parameters are 64 bits wide, so the sum of two 32-bit numbers from a pack cannot
    // overflow.
    return file_ && length >= 0 && offset >= 0 && offset + length <= size_;
}

bool CZunProvider::ReadBuffer(std::span<char> destination, int32_t offset) const {
    // pread leaves the file position alone, and a read that comes up short counts as failed.
    return Holds(std::ssize(destination), offset) &&
           ::pread(fileno(file_.get()), destination.data(), destination.size(), offset) == std::ssize(destination);
}

std::optional<std::string> CZunProvider::GetDataBuffer(int32_t length, int32_t offset) const {
    if (!Holds(length, offset)) return std::nullopt;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!ReadBuffer(bytes, offset)) return std::nullopt;
    return bytes;
}

std::optional<std::string> CZunProvider::GenResMap(PackIndex& index) const {
    const auto headerBytes = GetDataBuffer(sizeof(PackHeader), 0);
    if (!headerBytes) return "it is shorter than its header";
    const auto header = RecordAt<PackHeader>(*headerBytes, 0);
    // A pack without entries is accepted and adds nothing.
    if (header.count < 1) return std::nullopt;
    const auto entries = GetDataBuffer(header.indexLength, header.indexOffset);
    if (!entries) return "its index lies outside the file";

    // A cut or overwritten pack is refused whole: a few missing files would leave screens blank without a word.
    PackIndex found;
    // The count is held to the whole entries that were read, so RecordAt stays inside them: 600
    // bytes of index hold 2 entries, even if the header says 5.
    const size_t count = std::min(static_cast<size_t>(header.count), entries->size() / sizeof(PackEntry));
    for (size_t position = 0; position < count; ++position) {
        const auto entry = RecordAt<PackEntry>(*entries, position);
        if (!Holds(entry.length, entry.offset))
            return "file " + std::to_string(position + 1) + " of its index lies outside it";
        // A name that fills all 260 bytes has no zero at its end, so the length is bounded.
        const std::string name(entry.name, ::strnlen(entry.name, sizeof entry.name));
        found[name] = {.provider = this, .offset = entry.offset, .size = entry.size, .length = entry.length};
    }
    // merge takes over only names that found lacks, so this pack's files win over earlier ones.
    // Until here the caller's index is untouched.
    found.merge(index);
    index = std::move(found);
    return std::nullopt;
}

bool ResourcePack::Open(const std::string& path) {
    auto provider = std::make_unique<CZunProvider>();
    // Text from GenResMap means damage; the provider is then destroyed, and index_ has no entry
    // that points to it.
    if (!provider->OpenProvider(path) || provider->GenResMap(index_)) return false;
    providers_.push_back(std::move(provider));
    return true;
}

std::optional<std::string> ResourcePack::FindDamage(const std::string& path) {
    CZunProvider provider;
    if (!provider.OpenProvider(path)) return std::string(kUnreadable);
    PackIndex index;
    return provider.GenResMap(index);
}

std::optional<std::string> ResourcePack::Read(std::string_view name) const {
    std::string key(name);
    std::ranges::replace(key, '\\', '/');
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    return found->second.GetDataBuf();
}

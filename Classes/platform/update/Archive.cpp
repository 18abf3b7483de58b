#include "platform/update/Archive.h"

#include <minizip/unzip.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "GavoUtil/FileHandle.h"
#include "GavoUtil/Log.h"
#include "engine/base/SafeFile.h"
#include "platform/update/Path.h"

namespace {

constexpr size_t kMaxNameBytes = 512;
constexpr unsigned kChunkBytes = 8192;

using Zip = std::unique_ptr<std::remove_pointer_t<unzFile>, decltype(&unzClose)>;

bool IsFolder(const CZnPath& entry) {
    return entry.Text().ends_with('/');
}

std::optional<CZnPath> CurrentName(unzFile zip) {
    std::array<char, kMaxNameBytes + 1> name{};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), kMaxNameBytes, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kMaxNameBytes) {
        ZunPrint(CZnLogLvl::Debug, "can not read file info");
        return std::nullopt;
    }
    return CZnPath(name.data());
}

bool CopyCurrent(unzFile zip, const std::string& path) {
    const FileHandle file = OpenFile(path, "wb");
    if (!file || unzOpenCurrentFile(zip) != UNZ_OK) return false;

    std::array<char, kChunkBytes> chunk;
    int count = 0;
    while ((count = unzReadCurrentFile(zip, chunk.data(), kChunkBytes)) > 0) {
        if (std::fwrite(chunk.data(), static_cast<size_t>(count), 1, file.get()) != 1) break;
    }
    // Closing compares the checksum, but only of an entry that has given all the bytes it promised.
    const bool whole = count == 0 && unzeof(zip) == 1;
    return unzCloseCurrentFile(zip) == UNZ_OK && whole && std::fflush(file.get()) == 0 &&
           ::fsync(fileno(file.get())) == 0;
}

/// The entries that have been checked, each in a file named by its number until all of them are. Then their names are
/// written down, and from that moment the update counts as done: moving the entries into place is finished by the next
/// unpacking or start, should this one be stopped.
class Staging {
public:
    explicit Staging(std::string folder) : folder_(std::move(folder)) {}

    ~Staging() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// Places what an earlier unpacking left sealed, and forgets the rest.
    void Finish(const std::string& target) {
        if (Resume()) static_cast<void>(MoveInto(target));
        names_.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    bool Begin(const std::string& target) {
        Finish(target);
        return CZnPath(folder_).CreateDirectory();
    }

    bool AddCurrent(unzFile zip) {
        const auto name = CurrentName(zip);
        if (!name || !name->StaysInside()) return false;
        names_.push_back(*name);
        return IsFolder(*name) || CopyCurrent(zip, FileOf(names_.size() - 1));
    }

    bool Seal() const {
        std::string list;
        for (const CZnPath& name : names_) list.append(name.Text()).push_back('\0');
        return engine::writeFileSafely(NamesFile(), list);
    }

    /// Skips the entries that were placed before a stop.
    bool MoveInto(const std::string& folder) const {
        for (size_t entry = 0; entry < names_.size(); ++entry) {
            const CZnPath target(folder + names_[entry].Text());
            if (IsFolder(target)) {
                if (!target.CreateDirectory()) return false;
            } else if (::access(FileOf(entry).c_str(), F_OK) == 0) {
                if (!target.parentDir().CreateDirectory() ||
                    std::rename(FileOf(entry).c_str(), target.Text().c_str()) != 0) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    std::string FileOf(size_t entry) const { return folder_ + "/" + std::to_string(entry); }
    std::string NamesFile() const { return folder_ + "/names"; }

    /// Reads the names that a sealed staging holds. Names come from C strings, so none holds a zero byte.
    bool Resume() {
        const auto list = engine::readWholeFile(NamesFile());
        if (!list) return false;
        for (size_t start = 0, end; (end = list->find('\0', start)) != std::string::npos; start = end + 1) {
            const CZnPath name(list->substr(start, end - start));
            if (!name.StaysInside()) return false;
            names_.push_back(name);
        }
        return true;
    }

    std::string folder_;
    std::vector<CZnPath> names_;
};

}  // namespace

bool UnpackArchive(const std::string& archive, const std::string& folder, const std::function<bool(int)>& onProgress) {
    const Zip zip(unzOpen64(archive.c_str()), unzClose);
    unz_global_info64 info{};
    if (!zip || unzGetGlobalInfo64(zip.get(), &info) != UNZ_OK) return false;

    ZunPrint(CZnLogLvl::Debug, "start uncompressing");
    Staging staging(archive + ".entries");
    if (!staging.Begin(folder)) return false;
    for (uint64_t done = 0; done < info.number_entry; ++done) {
        if (done > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) return false;
        if (!staging.AddCurrent(zip.get())) return false;
        if (!onProgress(static_cast<int>((done + 1) * 100 / info.number_entry))) return false;
    }
    if (!staging.Seal() || !staging.MoveInto(folder)) return false;
    ZunPrint(CZnLogLvl::Debug, "end uncompressing");
    return true;
}

void FinishUnpacking(const std::string& archive, const std::string& folder) {
    Staging(archive + ".entries").Finish(folder);
}

/*
 * Runs a resource update on its own thread: it fetches the version list, then downloads and
 * unpacks each newer archive in the order ParseVersionFile gives. All archives share one path, so
 * each must be unpacked before the next is downloaded. One curl handle serves every transfer. The
 * thread reports through messages_, the only member guarded by lock_; the version, the items and
 * the handle may be touched from outside only while the thread does not run.
 */
#include "platform/update/DownloadThread.h"

#include <algorithm>
#include <utility>

#include "GavoUtil/FileData.h"
#include "GavoUtil/FileHandle.h"
#include "GavoUtil/Log.h"
#include "platform/FileLookup.h"
#include "platform/update/Archive.h"
#include "platform/update/Path.h"

namespace {

// Curl takes any answer but the number of bytes offered as a failed write. It passes a size of 1,
// so the item count from fwrite is that number.
size_t WriteToFile(char* bytes, size_t size, size_t count, void* file) {
    return std::fwrite(bytes, size, count, static_cast<std::FILE*>(file));
}

}  // namespace

std::string UpdateArchivePath() {
    return GetWritablePath() + "download_temp/zaz-update-temp.zip";
}

std::string UpdateFolderPath() {
    return GetWritablePath().append(kUpdateFolderName);
}

void FinishInterruptedUpdate() {
    FinishUnpacking(UpdateArchivePath(), UpdateFolderPath());
}

CZunDownThrd::CZunDownThrd(std::string versionUrl, int localVersion)
    : version_url_(std::move(versionUrl)),
      storage_folder_(UpdateFolderPath()),
      archive_path_(UpdateArchivePath()),
      local_version_(localVersion),
      curl_(engine::makeCurlHandle()) {
    if (!curl_) EngineLog("can not init curl");
    // UnpackArchive puts its staging folder beside the archive, so it needs this folder too.
    CZnPath(archive_path_).parentDir().CreateDirectory();
}

void CZunDownThrd::Begin() {
    // Set before the thread starts, because Run resets it at its end. In the other order a short
    // run could reset it first and leave it set.
    under_way_.emplace();
    Start();
}

std::vector<CZnThrdMsg> CZunDownThrd::getMsg() {
    const CZunAutoLock lock(lock_);
    // Leaves an empty list behind, so each message is handed out once.
    return std::exchange(messages_, {});
}

void CZunDownThrd::sendMessage(CZnThrdMsg message) {
    const CZunAutoLock lock(lock_);
    messages_.push_back(std::move(message));
}

void CZunDownThrd::Run() {
    if (checkUpdate() && KeepRunning()) downloadAndUncompress();
    // Sent whatever the steps above came to, because the update screen ends only on this message.
    sendMessage(CZnTMsgDwnEnd{});
    under_way_.reset();
}

bool CZunDownThrd::checkUpdate() {
    if (!curl_ || !HasVersionUrl()) {
        sendMessage(CZnTMsgDwnCode{curl_ ? ErrorCode::NoVersionUrl : ErrorCode::NoHttpHandle});
        return false;
    }
    std::string text;
    engine::collectBody(curl_.get(), text);
    if (const CURLcode result = Transfer(version_url_, /*showsProgress=*/false); result != CURLE_OK) {
        sendMessage(CZnTMsgDwnCode{ErrorCode::VersionUnreadable});
        ZunPrint(CZnLogLvl::Debug, "can not get version file content, error code is %d", result);
        return false;
    }
    items_ = ParseVersionFile(text, local_version_);
    if (items_.empty()) {
        sendMessage(CZnTMsgDwnCode{ErrorCode::NoNewVersion});
        return false;
    }
    ZunPrint(CZnLogLvl::Debug, "there is %d new version!", static_cast<int>(items_.size()));
    return true;
}

void CZunDownThrd::downloadAndUncompress() {
    sendMessage(CZnTMsgDwnCode{ErrorCode::UpdateStarts});
    int highest = local_version_;
    // An item leaves the queue only once it is unpacked. With local version 3 and items 4 and 5, a
    // failure at 5 leaves 5 in the queue and the version at 3, so the next update fetches both
    // again.
    for (; !items_.empty(); items_.pop_front()) {
        const UpdateItem& item = items_.front();
        sendMessage(CZnTMsgFileOp{ErrorCode::Downloading, item.FileName()});
        // A requested stop also ends here, because it makes the transfer fail.
        if (!downLoad(item)) return sendMessage(CZnTMsgFileOp{ErrorCode::DownloadFailed, item.FileName()});
        sendMessage(CZnTMsgFileOp{ErrorCode::Unpacking, item.FileName()});
        if (!uncompress()) return sendMessage(CZnTMsgFileOp{ErrorCode::UnpackFailed, archive_path_});
        sendMessage(CZnTMsgFileOp{ErrorCode::Downloaded, item.FileName()});
        highest = std::max(highest, item.version);
    }
    local_version_ = highest;
}

bool CZunDownThrd::downLoad(const UpdateItem& item) {
    if (item.url.empty()) return false;
    // Opening for writing empties the archive of the item before.
    const FileHandle file = OpenFile(archive_path_, "wb");
    if (!file) {
        sendMessage(CZnTMsgFileOp{ErrorCode::CannotCreateFile, item.FileName()});
        return false;
    }
    // The handle last collected the version list into a string, so both options must be set again.
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, file.get());
    // The flush brings out a write error that buffering had hidden, such as a full disk, before
    // the archive is opened for unpacking.
    return Transfer(item.url, /*showsProgress=*/true) == CURLE_OK && std::fflush(file.get()) == 0;
}

bool CZunDownThrd::uncompress() {
    return UnpackArchive(archive_path_, storage_folder_, [this](int percent) {
        ReportProgress(percent);
        return KeepRunning();
    });
}

CURLcode CZunDownThrd::Transfer(const std::string& url, bool showsProgress) {
    shows_progress_ = showsProgress;
    curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
    // Without this a server's error page, status 400 or above, would pass for a version list or an
    // archive.
    curl_easy_setopt(curl_.get(), CURLOPT_FAILONERROR, 1L);
    // Zero turns the progress callback on. It is needed even when no progress is shown, because a
    // stop reaches a running transfer only through it.
    curl_easy_setopt(curl_.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_.get(), CURLOPT_XFERINFOFUNCTION, OnTransferProgress);
    curl_easy_setopt(curl_.get(), CURLOPT_XFERINFODATA, this);
    return curl_easy_perform(curl_.get());
}

/// Called at least once a second, also while nothing arrives. Any answer but 0 abandons the transfer.
int CZunDownThrd::OnTransferProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& thread = *static_cast<CZunDownThrd*>(self);
    // The total is 0 until the size is known, which must not become a divisor. 512 of 2048 bytes
    // give 25.
    if (thread.shows_progress_ && total > 0) thread.ReportProgress(static_cast<int>(received * 100 / total));
    return thread.KeepRunning() ? 0 : 1;
}

void CZunDownThrd::ReportProgress(int percent) {
    // Drops repeats, also from one step to the next: after a download that ends on 100, an archive
    // of one entry sends no second 100.
    if (std::exchange(last_percent_, percent) != percent) sendMessage(CZnTMsgOpProg{percent});
}

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "GavoUtil/Lock.h"
#include "engine/base/BackgroundWork.h"
#include "engine/services/Curl.h"
#include "net/Thread.h"
#include "platform/update/ThreadMessages.h"
#include "platform/update/VersionFile.h"

/// Where an update's archive is downloaded to, and the folder that it is unpacked into.
std::string UpdateArchivePath();
std::string UpdateFolderPath();

/// Finishes placing the files of an update that was stopped on the way. Called at start, before any of them is read.
void FinishInterruptedUpdate();

/// Does all the network and file work of a resource update, and reports through a list of messages.
class CZunDownThrd final : public CZunThread {
public:
    CZunDownThrd(std::string versionUrl, int localVersion);
    ~CZunDownThrd() override { StopAndJoin(); }

    void Begin();

    bool HasVersionUrl() const { return !version_url_.empty(); }

    /// Takes the messages that have come so far.
    std::vector<CZnThrdMsg> getMsg();

    // Only while the thread does not run.

    /// Rises only when every archive has been unpacked, so that a failed update is tried again in full.
    int LocalVersion() const { return local_version_; }
    bool HasItemsLeft() const { return !items_.empty(); }
    void cleanupcurl() { curl_.reset(); }

private:
    void Run() override;
    bool checkUpdate();
    void downloadAndUncompress();
    bool downLoad(const UpdateItem& item);
    bool uncompress();

    CURLcode Transfer(const std::string& url, bool showsProgress);
    static int OnTransferProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);
    void ReportProgress(int percent);
    void sendMessage(CZnThrdMsg message);

    const std::string version_url_;
    const std::string storage_folder_;
    const std::string archive_path_;
    int local_version_;
    engine::CurlHandle curl_;
    std::optional<engine::BackgroundWork> under_way_;
    std::deque<UpdateItem> items_;
    bool shows_progress_ = false;
    int last_percent_ = -1;

    CZunLock lock_;
    std::vector<CZnThrdMsg> messages_;
};

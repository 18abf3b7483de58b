/*
 * Runs an HTTP server on its own thread inside the test process, along with helpers to build zip
 * archives and to wait for other threads. A request is recorded first and then answered from the
 * pages given so far, either at once or in two halves with a pause between them. Pages and
 * requests are shared between the test and the server's threads, so one mutex guards both.
 */
#include "tests/platform/WebSite.h"

#include <httplib.h>
#include <minizip/zip.h>

#include <atomic>
#include <csignal>

#include "engine/base/SafeFile.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

struct WebSite::Running {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        // Drops the leading slash, so that paths match the names given to Serve and Url.
        const std::string path = request.path.substr(1);
        requests.push_back(request.body.empty() ? path : path + " " + request.body);
        if (!pages.contains(path)) {
            response.status = 404;
            // The body is shaped like a version list, so a client that overlooked the status would
            // read version 999 from it.
            return response.set_content("1 999 not-found", "text/plain");
        }
        const Page page = pages.at(path);
        if (!page.contentEncoding.empty()) response.set_header("content-encoding", page.contentEncoding);
        if (!page.holdUntil) return response.set_content(page.body, "application/octet-stream");

        const auto sendInHalves = [this, page](size_t, size_t, httplib::DataSink& sink) {
            // Rounds up: five bytes are sent as three and two, and a single byte goes out at once
            // with nothing left for later.
            size_t sent = (page.body.size() + 1) / 2;
            sink.write(page.body.data(), sent);
            // The closing flag ends the wait even when the condition never comes true. Without it
            // the destructor could wait for this handler for ever.
            while (!closing && !page.holdUntil()) {
                std::this_thread::sleep_for(100ms);
                if (page.trickles) sink.write(&page.body.at(sent++), 1);
            }
            // Starts where the first half and any trickled bytes ended, so the total matches the
            // announced length.
            return sink.write(page.body.data() + sent, page.body.size() - sent);
        };
        // The provider runs after this method has released the lock, which is why it carries its
        // own copy of the page.
        response.set_content_provider(page.body.size(), "application/octet-stream", sendInHalves);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> closing = false;
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
};

WebSite::WebSite() : running_(std::make_unique<Running>()) {
    // Writing to a connection that the client has closed raises this signal, which would end the
    // whole test process. The setting holds for the process, not just this server.
    std::signal(SIGPIPE, SIG_IGN);
    const auto answer = std::bind_front(&Running::Answer, running_.get());
    // One request per connection, so no idle connection keeps a server thread occupied.
    running_->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known to Url as soon as the
    // constructor returns.
    running_->port = running_->server.bind_to_any_port("127.0.0.1");
    running_->thread = std::thread([this] { running_->server.listen_after_bind(); });
    if (!Eventually([this] { return running_->server.is_running(); })) std::abort();
}

WebSite::~WebSite() {
    // Must come first: it lets held handlers finish, so that the server's thread can end and be
    // joined.
    running_->closing = true;
    running_->server.stop();
    running_->thread.join();
}

std::string WebSite::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(running_->port) + "/" + path;
}

void WebSite::Serve(const std::string& path, Page page) {
    const std::lock_guard lock(running_->mutex);
    running_->pages[path] = std::move(page);
}

std::vector<std::string> WebSite::Requests() const {
    const std::lock_guard lock(running_->mutex);
    return running_->requests;
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    const TempFolder folder;
    zipFile zip = zipOpen((folder / "a.zip").c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's central directory, so the file can be read only after this.
    zipClose(zip, nullptr);
    return *engine::readWholeFile(folder / "a.zip");
}

bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    // The condition is tried before the clock is looked at, so it is checked at least once and a
    // true one returns without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

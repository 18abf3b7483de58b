#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A real HTTP server on a free loopback port. It answers GET and POST alike, and 404 for what it was not given.
class WebSite {
public:
    struct Page {
        std::string body;
        std::string contentEncoding;
        /// Sends half of the body, and the rest only once this is true. Asked on the server's thread.
        std::function<bool()> holdUntil;
        /// While held it sends ten bytes a second, so that the transfer never counts as stalled.
        bool trickles = false;
    };

    WebSite();
    ~WebSite();

    std::string Url(const std::string& path = "") const;
    void Serve(const std::string& path, Page page);

    /// Every request so far: its path, and after a blank its body if it had one.
    std::vector<std::string> Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

/// A zip archive of names and contents, stored uncompressed.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);

/// Waits, in real time, for what another thread brings about. False after half a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

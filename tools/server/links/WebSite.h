#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace server {

/// A test purchase that the desktop host has reported.
struct Payment {
    std::string login;
    int32_t pack = 0;
};

/// The HTTP side, on loopback only. It has a thread of its own, which touches nothing else of the server.
class WebSite {
public:
    /// `pages` are by file name. Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    WebSite(uint16_t port, std::map<std::string, std::string> pages);
    ~WebSite();

    uint16_t Port() const { return port_; }
    std::vector<Payment> TakePayments();

private:
    void AddRoutes();

    const std::map<std::string, std::string> pages_;
    std::unique_ptr<httplib::Server> http_;
    uint16_t port_ = 0;
    std::mutex mutex_;
    std::vector<Payment> payments_;
    std::thread thread_;
};

}  // namespace server

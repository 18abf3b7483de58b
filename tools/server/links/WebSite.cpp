#include "tools/server/links/WebSite.h"

#include <httplib.h>

#include <charconv>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "GavoUtil/text/Format.h"

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kMaxUpload = 8 * 1024 * 1024;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// The library ignores SIGPIPE for the whole process, but a game in the same process has a handler for it.
std::unique_ptr<httplib::Server> MakeHttpServer() {
    struct sigaction before {};
    ::sigaction(SIGPIPE, nullptr, &before);
    auto http = std::make_unique<httplib::Server>();
    ::sigaction(SIGPIPE, &before, nullptr);

    http->new_task_queue = [] { return new httplib::ThreadPool(2); };
    http->set_payload_max_length(kMaxUpload);
    // A connection that lingers would hold up stopping.
    http->set_keep_alive_max_count(1).set_keep_alive_timeout(2);
    // The default would share a taken port instead of failing.
    http->set_socket_options([](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    return http;
}

void BlockSigpipeInThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

WebSite::WebSite(uint16_t port, std::map<std::string, std::string> pages)
    : pages_(std::move(pages)), http_(MakeHttpServer()) {
    AddRoutes();
    const int bound = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(Format("cannot listen on port %d: it is in use or not allowed", port));
    port_ = static_cast<uint16_t>(bound);

    thread_ = std::thread([this] {
        BlockSigpipeInThisThread();
        http_->listen_after_bind();
    });
    // Stopping has no effect before the thread listens.
    while (!http_->is_running()) std::this_thread::yield();
}

WebSite::~WebSite() {
    http_->stop();
    thread_.join();
}

void WebSite::AddRoutes() {
    using httplib::Request;
    using httplib::Response;

    // A count of no updates.
    http_->Get("/AppApk/version.txt", [](const Request&, Response& reply) { reply.set_content("0\n", "text/plain"); });

    http_->Get("/gameupdate/([^/]{1,64})", [this](const Request& request, Response& reply) {
        const auto page = pages_.find(request.matches[1]);
        if (page == pages_.end()) {
            reply.status = kNotFound;
        } else {
            reply.set_content(page->second, "text/html; charset=utf-8");
        }
    });

    // No screen shows another player's photo, so an upload is taken and forgotten.
    http_->Post("/avatar", [](const Request&, Response& reply) { reply.set_content("ok", "text/plain"); });

    http_->Post("/pay", [this](const Request& request, Response& reply) {
        Payment payment{.login = request.get_param_value("account")};
        const std::string pack = request.get_param_value("pack");
        std::from_chars(pack.data(), pack.data() + pack.size(), payment.pack);
        if (payment.login.empty() || payment.pack <= 0) {
            reply.status = kBadRequest;
            return;
        }
        const std::lock_guard lock(mutex_);
        payments_.push_back(std::move(payment));
        reply.set_content("ok", "text/plain");
    });
}

std::vector<Payment> WebSite::TakePayments() {
    const std::lock_guard lock(mutex_);
    return std::exchange(payments_, {});
}

}  // namespace server

#include "net/PostThread.h"

#include <chrono>
#include <list>

#include "engine/base/Clock.h"

namespace {

constexpr double kTimeLimitSeconds = 10;
constexpr int kSpareBufferBytes = 8;

std::list<CZunRpcThrd> posts;

}  // namespace

void CZunRpcThrd::async_post(std::string_view host, uint16_t port, std::string_view bytes) {
    socket_.SetHostServer(host, port);
    bytes_ = bytes;
}

void CZunRpcThrd::Run() {
    if (bytes_.empty() || !socket_.CreateSocket()) return;
    socket_.SetSendBufferSize(static_cast<int>(bytes_.size()) + kSpareBufferBytes);
    // Even the connect must not block: shutting down waits for this thread.
    socket_.SetNonBlocking(true);

    // A peer that never answers the connect must not keep the thread for good: it gets the same time limit.
    const double connectEnd = engine::clock::steadySeconds() + kTimeLimitSeconds;
    bool connected = socket_.ConnectToServer();
    while (connected && KeepRunning() && !socket_.AwaitWritable())
        connected = engine::clock::steadySeconds() <= connectEnd;

    if (connected) {
        const double end = engine::clock::steadySeconds() + kTimeLimitSeconds;
        socket_.SendWhole(bytes_);
        while (KeepRunning() && engine::clock::steadySeconds() <= end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            socket_.Flush();
        }
    }
    socket_.SocketClose();
}

void zun_rpc_post(std::string_view host, uint16_t port, std::string_view bytes) {
    zun_rpc_update();
    CZunRpcThrd& post = posts.emplace_back();
    post.async_post(host, port, bytes);
    post.Start();
}

void zun_rpc_update() {
    posts.remove_if([](const CZunRpcThrd& post) { return post.GetState() != CZunThread::State::Running; });
}

void zun_rpc_clear() {
    for (CZunRpcThrd& post : posts) post.Stop();
    posts.clear();
}

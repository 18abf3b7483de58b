#include "engine/services/Http.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/services/Curl.h"

namespace engine::http {
namespace {

using RequestId = uint64_t;

// Handlers never leave the main thread, so they may hold on to nodes.
std::map<RequestId, Handler> handlers;
RequestId lastId = 0;

void answer(RequestId id, Response response) {
    postToMainThread([id, response = std::move(response)] {
        const auto entry = handlers.extract(id);
        if (entry && entry.mapped()) entry.mapped()(response);
    });
}

size_t collectHeader(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& headers = *static_cast<std::string*>(target);
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) headers.clear();
    headers += line;
    return count;
}

struct Transfer {
    RequestId id;
    Request request;
    CurlHandle handle;
    Response response;

    void prepare() {
        curl_easy_setopt(handle.get(), CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle.get(), CURLOPT_HEADERFUNCTION, collectHeader);
        curl_easy_setopt(handle.get(), CURLOPT_HEADERDATA, &response.headers);
        collectBody(handle.get(), response.body);
        if (request.method == Method::Get && request.body.empty()) return;
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, request.body.data());
        if (request.method == Method::Get) curl_easy_setopt(handle.get(), CURLOPT_CUSTOMREQUEST, "GET");
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.succeeded = result == CURLE_OK;
        if (!response.succeeded) response.error = curl_easy_strerror(result);
        answer(id, std::move(response));
    }
};

class Worker {
public:
    Worker() : multi_(curl_multi_init()), thread_([this] { run(); }) {}

    ~Worker() {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle.get());
        curl_multi_cleanup(multi_);
    }

    void add(Transfer transfer) {
        ++unfinished_;
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

    bool isBusy() const { return unfinished_ > 0; }

private:
    static constexpr size_t kMaxRunning = 6;
    static constexpr int kIdleMilliseconds = 60'000;

    void run() {
        while (!stopping_) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_, &active);
            if (!finishEnded()) curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        while (!waiting_.empty() && running_.size() < kMaxRunning) {
            running_.splice(running_.end(), waiting_, waiting_.begin());
            running_.back().prepare();
            curl_multi_add_handle(multi_, running_.back().handle.get());
        }
    }

    bool finishEnded() {
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi_, &left);
        if (!message) return false;
        const auto ended = std::ranges::find(running_, message->easy_handle,
                                             [](const Transfer& transfer) { return transfer.handle.get(); });
        ended->finish(message->data.result);
        curl_multi_remove_handle(multi_, ended->handle.get());
        running_.erase(ended);
        --unfinished_;
        return true;
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::list<Transfer> waiting_;
    std::list<Transfer> running_;  ///< The worker's alone.
    std::atomic<int> unfinished_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

std::optional<Worker> worker;

}  // namespace

void send(Request request, Handler handler) {
    const RequestId id = ++lastId;
    handlers.emplace(id, std::move(handler));
    if (request.url.empty()) return answer(id, {.error = "no URL"});

    CurlHandle handle = makeCurlHandle();
    if (!handle) return answer(id, {.error = "no HTTP handle"});
    if (!worker) worker.emplace();
    worker->add({.id = id, .request = std::move(request), .handle = std::move(handle)});
}

bool isBusy() {
    return worker && worker->isBusy();
}

void shutDown() {
    worker.reset();
    handlers.clear();
}

}  // namespace engine::http

#pragma once

#include <functional>
#include <string>

/// The HTTP client. Transfers run side by side on a worker thread; calls and answers are on the main thread.
namespace engine::http {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    std::string url;
    std::string body;
};

struct Response {
    /// Whether a whole answer came, whatever its status.
    bool succeeded = false;
    int status = 0;
    /// The status line and the header lines as they came; after a redirect, those of the last answer.
    std::string headers;
    /// As it came: still compressed if the server compressed it.
    std::string body;
    std::string error;
};

using Handler = std::function<void(const Response&)>;

/// The handler is called once, in a later frame. An empty URL fails without touching the network or the worker.
void send(Request request, Handler handler);

/// Whether the worker still has a transfer to finish. On a stepped clock, let it before moving time on.
bool isBusy();

/// Abandons every transfer, without calling its handler, and ends the worker. The next send() starts afresh.
void shutDown();

}  // namespace engine::http

#pragma once

#include <functional>
#include <string>
#include <string_view>

class CZunSocket;
class CZunUrl;

enum class HttpResult { None, Done, BadLength, TimedOut, LinkError, ConnectFailed };

/// A blocking HTTP/1.0 request without TLS. The game's own web traffic goes through the engine instead.
class CZunEasyRcv {
public:
    using BodyCallback = std::function<void(std::string_view piece)>;

    std::string method = "GET";
    std::string accept = "*/*";
    std::string contentType;
    std::string body;  ///< Sent with "POST".
    bool keepAlive = false;
    /// Polled while waiting; true ends the request as timed out.
    std::function<bool()> isCancelled;

    /// Gives up after `seconds` without data, or after 10 when that is not above 0.
    HttpResult easy_perform(std::string_view url, int seconds, const BodyCallback& onBody) const;
    void SendAsyncRequest(const CZunUrl& url, CZunSocket& socket) const;

private:
    HttpResult ReceiveReply(CZunSocket& socket, int seconds, const BodyCallback& onBody) const;
    bool ShouldGiveUp(double deadline) const;
};

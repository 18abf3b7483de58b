/*
 * Performs one HTTP request over a non-blocking socket and blocks the caller until it ends. The
 * request passes through connecting, sending and receiving, and each wait checks both a deadline
 * and the caller's cancel hook. Received pieces go through a reader that strips the header and
 * hands the body on as it arrives, so the body is never gathered in memory here.
 */
#include "net/http/EasyRequest.h"

#include <array>
#include <charconv>
#include <optional>

#include "GavoUtil/text/Strings.h"
#include "engine/base/Clock.h"
#include "net/http/Url.h"
#include "net/socket/Socket.h"

namespace {

constexpr int kDefaultSeconds = 10;
constexpr int kSendBufferSize = 1024;
constexpr size_t kPieceSize = 4096;

/// Takes a reply in pieces and passes on what follows its header.
class ReplyReader {
public:
    explicit ReplyReader(const CZunEasyRcv::BodyCallback& onBody) : on_body_(onBody) {}

    /// None while more is expected.
    HttpResult Take(std::string_view piece) {
        if (in_body_) return TakeBody(piece);
        head_ += piece;
        size_t bodyStart = 0;
        // Compares only as many characters as have arrived, so a first piece of "HT" still counts
        // as a possible header. A reply that begins otherwise has no header and is passed on
        // whole, from its first byte.
        if (kReplyStart.starts_with(head_.substr(0, kReplyStart.size()))) {
            const size_t headEnd = head_.find(kHeadEnd);
            if (headEnd == std::string::npos)
                return head_.size() > kMaxHeadSize ? HttpResult::BadLength : HttpResult::None;
            // Lowercased because header names may come in any case.
            if (!ReadLength(ToLower(head_.substr(0, headEnd)))) return HttpResult::BadLength;
            bodyStart = headEnd + kHeadEnd.size();
        }
        in_body_ = true;
        return TakeBody(std::string_view(head_).substr(bodyStart));
    }

private:
    static constexpr std::string_view kReplyStart = "HTTP/";
    static constexpr std::string_view kHeadEnd = "\r\n\r\n";
    static constexpr size_t kMaxHeadSize = 0x10000;

    bool ReadLength(std::string_view head) {
        constexpr std::string_view kName = "\r\ncontent-length:";
        const size_t at = head.find(kName);
        // Without a stated length left_ stays empty, and the body lasts until the peer closes.
        if (at == std::string_view::npos) return true;
        const std::string_view value = Trim(head.substr(at + kName.size()));
        // Parsing stops at the first character that is not a digit, so the header lines after the
        // value do no harm. A value that does not start with a number fails.
        return std::from_chars(value.data(), value.data() + value.size(), left_.emplace()).ec == std::errc();
    }

    HttpResult TakeBody(std::string_view piece) {
        // Bytes beyond the stated length are cut off: with 5 left, a piece of 8 passes on 5 and
        // ends the reply.
        if (left_) {
            piece = piece.substr(0, *left_);
            *left_ -= piece.size();
        }
        if (!piece.empty()) on_body_(piece);
        // An empty left_ does not equal 0, so a reply of unknown length never ends here. A stated
        // length of 0 ends at once, without a callback.
        return left_ == 0u ? HttpResult::Done : HttpResult::None;
    }

    const CZunEasyRcv::BodyCallback& on_body_;
    std::string head_;
    bool in_body_ = false;
    std::optional<size_t> left_;
};

}  // namespace

HttpResult CZunEasyRcv::easy_perform(std::string_view url, int seconds, const BodyCallback& onBody) const {
    const auto target = CZunUrl::from_string(url);
    if (!target) return HttpResult::ConnectFailed;
    if (seconds <= 0) seconds = kDefaultSeconds;

    CZunSocket socket;
    socket.CreateClient(GetHostIp(target->host()), target->port());
    socket.SetNonBlocking(true);
    if (!socket.ConnectToServer()) return HttpResult::ConnectFailed;
    const double deadline = engine::clock::steadySeconds() + seconds;
    while (!socket.AwaitWritable()) {
        if (ShouldGiveUp(deadline)) return HttpResult::ConnectFailed;
    }
    // A socket also becomes writable when its connect has failed, so only the socket's error tells
    // the two apart.
    if (socket.GetSockError() != 0) return HttpResult::ConnectFailed;

    SendAsyncRequest(*target, socket);
    return CZunSocket::TryCatchError() ? HttpResult::LinkError : ReceiveReply(socket, seconds, onBody);
}

void CZunEasyRcv::SendAsyncRequest(const CZunUrl& url, CZunSocket& socket) const {
    // Version 1.0 keeps the server from answering in chunks, which the reader does not decode.
    std::string request = method + " " + url.to_string(CZunUrl::kPath | CZunUrl::kQuery) + " HTTP/1.0\r\n";
    const auto addLine = [&](const char* name, const std::string& value) {
        if (!value.empty()) request += name + value + "\r\n";
    };
    const bool isPost = method == "POST";
    addLine("Host: ", url.to_string(CZunUrl::kHost | CZunUrl::kPort));
    addLine("Accept: ", accept);
    addLine("Connection: ", keepAlive ? "Keep-Alive" : "close");
    addLine("Content-Type: ", contentType);
    if (isPost) addLine("Content-Length: ", std::to_string(body.size()));
    request += "\r\n";
    if (isPost) request += body;

    socket.SetSendBufferSize(kSendBufferSize);
    socket.SendWhole(request);
}

HttpResult CZunEasyRcv::ReceiveReply(CZunSocket& socket, int seconds, const BodyCallback& onBody) const {
    ReplyReader reply(onBody);
    std::array<char, kPieceSize> piece{};
    double deadline = engine::clock::steadySeconds() + seconds;
    while (!ShouldGiveUp(deadline)) {
        // The non-blocking send may have left part of the request waiting, and it goes out between
        // reads.
        socket.Flush();
        if (!socket.AwaitReadable()) continue;
        const int count = socket.Receive(piece);
        if (count == kSocketWouldBlock) continue;
        if (count <= 0) return CZunSocket::TryCatchError() ? HttpResult::LinkError : HttpResult::Done;
        const HttpResult result = reply.Take({piece.data(), static_cast<size_t>(count)});
        if (result != HttpResult::None) return result;
        // Each piece renews the deadline, so the limit applies to silence and not to the whole
        // transfer. With 10 seconds, a reply that sends something every 9 never times out.
        deadline = engine::clock::steadySeconds() + seconds;
    }
    return HttpResult::TimedOut;
}

bool CZunEasyRcv::ShouldGiveUp(double deadline) const {
    // The hook is optional, so it is tested before the call.
    return engine::clock::steadySeconds() > deadline || (isCancelled && isCancelled());
}

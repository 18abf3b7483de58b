/*
 * Connects to the server over loopback, sends encoded frames at once and collects whatever has
 * come back. Nothing here waits for an answer, so the caller steps the server before it looks.
 * Each look first drains the link into the inbox, which keeps its frames, so repeated looks see
 * the earlier ones again.
 */
#include "tests/support/WireClient.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

namespace {

server::Descriptor NonBlocking(server::Descriptor socket) {
    ::fcntl(socket.Number(), F_SETFL, O_NONBLOCK);
    return socket;
}

}  // namespace

server::Descriptor ConnectToLoopback(uint16_t port) {
    server::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Small frames leave at once instead of being gathered by TCP.
    const int on = 1;
    ::setsockopt(socket.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot connect");
    }
    return socket;
}

// The socket becomes non-blocking after connecting, so the connection is complete or has thrown by
// then.
WireClient::WireClient(uint16_t port) : link_(NonBlocking(ConnectToLoopback(port))) {}

void WireClient::SendBytes(std::string_view bytes) {
    link_.SendBytes(bytes);
    link_.Flush();
}

void WireClient::LogIn(std::string_view account, std::string_view digest, LoginForm form) {
    Send(
        AccountLoginBody{{.form = form, .protocolVersion = GetSvrVer(), .account = account, .passwordDigest = digest}});
}

void WireClient::Enter(std::string_view nickname) {
    // The account follows from the nickname, so the same nickname enters the same account again.
    // Both messages go out without waiting for the login's answer.
    LogIn("22." + std::string(nickname));
    Send(CreateRoleBody{.protocolVersion = GetSvrVer(), .iconId = 1001, .nickname = nickname});
}

std::vector<server::Frame>& WireClient::Inbox() {
    while (true) {
        const std::vector<server::Frame> frames = link_.Receive();
        // An empty receive means that nothing more is there for now.
        if (frames.empty()) return inbox_;
        inbox_.insert(inbox_.end(), frames.begin(), frames.end());
    }
}

int64_t WireClient::Value(CZnVType kind) {
    int64_t latest = 0;
    for (const PlayerValuesBody& values : Received<PlayerValuesBody>()) {
        for (const PlayerValue& value : values.items) {
            // Frames are kept oldest first, so the last match wins.
            if (value.kind == kind) latest = value.value;
        }
    }
    return latest;
}

bool WireClient::IsOpen() {
    // Takes in what has arrived first, so that the answer reflects the link's present state.
    Inbox();
    return link_.IsOpen();
}

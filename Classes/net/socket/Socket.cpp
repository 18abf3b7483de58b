#include "net/socket/Socket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>

#include "GavoUtil/Log.h"

namespace {

constexpr size_t kMaxHostLength = 23;

struct LinkError {
    int code;
    const char* text;
    bool endsLink = true;
};

constexpr LinkError kLinkErrors[] = {
    {ENETDOWN, "(网络已关闭)"},
    {ENETUNREACH, "(网络不可用,无法路由到远程主机)"},
    {ENETRESET, "(网络断开或重置)"},
    {ECONNABORTED, "(软件导致连接中止)"},
    {ECONNRESET, "(远程主机强迫关闭连接)"},
    {ENOTCONN, "server not start"},
    {ESHUTDOWN, "(Cannot send after socket shutdown)"},
    {ECONNREFUSED, "(服务器未开)"},
    {ETIMEDOUT, "(Timedout)", false},
};

bool Await(int descriptor, short event) {
    constexpr int kMilliseconds = 20;
    pollfd watched{.fd = descriptor, .events = event};
    return poll(&watched, 1, kMilliseconds) > 0;
}

}  // namespace

bool CZunSocket::CreateSocket() {
    SocketClose();
    descriptor_ = ZunSocketCreate(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    return IsSocketValid();
}

void CZunSocket::CreateClient(std::string_view host, uint16_t port) {
    CreateSocket();
    SetHostServer(host, port);
}

void CZunSocket::SetHostServer(std::string_view host, uint16_t port) {
    host_ = host.substr(0, kMaxHostLength);
    port_ = port;
}

bool CZunSocket::FillAddress() {
    address_ = {.sin_family = AF_INET, .sin_port = htons(port_)};
    return inet_pton(AF_INET, host_.c_str(), &address_.sin_addr) == 1;
}

bool CZunSocket::ConnectToServer() {
    if (!IsSocketValid() && !CreateSocket()) return false;
    if (!FillAddress()) return false;
    return ZunSocketConnect(descriptor_, Address(), sizeof address_) || GetSocketErrorCode() == EINPROGRESS;
}

void CZunSocket::SocketClose() {
    if (IsSocketValid()) ZunSocketClose(descriptor_);
    SocketCloseIgnore();
}

void CZunSocket::SocketCloseIgnore() {
    descriptor_ = kNoSocket;
    address_ = {};
    unsent_.clear();
}

int CZunSocket::Send(std::string_view bytes, int flags) {
    return bytes.empty() ? 0 : ZunSocketSend(descriptor_, bytes.data(), bytes.size(), flags);
}

void CZunSocket::SendWhole(std::string_view bytes, int flags) {
    unsent_ += bytes;
    Flush(flags);
}

void CZunSocket::Flush(int flags) {
    const int sent = Send(unsent_, flags);
    if (sent > 0) unsent_.erase(0, sent);
}

bool CZunSocket::AwaitReadable() const {
    return Await(descriptor_, POLLIN);
}

bool CZunSocket::AwaitWritable() const {
    return Await(descriptor_, POLLOUT);
}

bool CZunSocket::SetNonDelay(bool on) {
    const int value = on;
    return ZunSocketSetsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value);
}

bool CZunSocket::SetLinger(int seconds) {
    const linger value{.l_onoff = seconds > 0, .l_linger = seconds};
    return ZunSocketSetsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

bool CZunSocket::SetOption(int option, int value) {
    return ZunSocketSetsockopt(descriptor_, SOL_SOCKET, option, &value, sizeof value);
}

int CZunSocket::GetOption(int option) const {
    int value = 0;
    socklen_t length = sizeof value;
    return ZunSocketGetsockopt(descriptor_, SOL_SOCKET, option, &value, &length) ? value : kSocketFailed;
}

std::string CZunSocket::GetIp() const {
    char dotted[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &address_.sin_addr, dotted, sizeof dotted);
}

bool CZunSocket::CreateServer(std::string_view host, uint16_t port) {
    SetHostServer(host, port);
    return CreateSocket() && ReuseAddr(true);
}

bool CZunSocket::Bind() {
    if (!FillAddress() && !host_.empty()) return false;
    socklen_t length = sizeof address_;
    if (!ZunSocketBind(descriptor_, Address(), length) || getsockname(descriptor_, Address(), &length) != 0)
        return false;
    port_ = ntohs(address_.sin_port);
    return true;
}

bool CZunSocket::AcceptConnection(CZunSocket& peer) {
    peer.SocketClose();
    socklen_t length = sizeof peer.address_;
    peer.descriptor_ = AcceptConnection(peer.Address(), &length);
    return peer.IsSocketValid();
}

bool CZunSocket::TryCatchError() {
    const auto error = std::ranges::find(kLinkErrors, GetSocketErrorCode(), &LinkError::code);
    if (error == std::end(kLinkErrors)) return false;
    ZunDebugLogA(CZnLogLvl::Warn, "\t---> (%d)%s, Msg = %s\n", error->code, error->text, GetSocketErrorDescription());
    return error->endsLink;
}

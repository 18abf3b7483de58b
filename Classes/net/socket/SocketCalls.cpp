#include "net/socket/SocketCalls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>

#include "GavoUtil/Log.h"

namespace {

struct SocketError {
    int code = 0;
    const char* name = "";
};

#define NAMED(code) \
    { code, #code }
constexpr SocketError kCreateErrors[] = {NAMED(EACCES),          NAMED(EINVAL),       NAMED(ENFILE), NAMED(EMFILE),
                                         NAMED(EPROTONOSUPPORT), NAMED(EAFNOSUPPORT), NAMED(ENOBUFS)};
constexpr SocketError kBindErrors[] = {NAMED(ENOENT),       NAMED(EBADF),   NAMED(ENOMEM),   NAMED(EACCES),
                                       NAMED(EFAULT),       NAMED(ENOTDIR), NAMED(EINVAL),   NAMED(EROFS),
                                       NAMED(ENAMETOOLONG), NAMED(ELOOP),   NAMED(ENOTSOCK), NAMED(EADDRINUSE)};
constexpr SocketError kConnectErrors[] = {NAMED(EBADF),       NAMED(EFAULT),     NAMED(ENOTSOCK),  NAMED(EADDRINUSE),
                                          NAMED(ENETUNREACH), NAMED(EISCONN),    NAMED(ETIMEDOUT), NAMED(ECONNREFUSED),
                                          NAMED(EALREADY),    NAMED(EINPROGRESS)};
constexpr SocketError kListenErrors[] = {NAMED(EBADF), NAMED(ENOTSOCK), NAMED(EOPNOTSUPP)};
constexpr SocketError kAcceptErrors[] = {NAMED(EINTR),      NAMED(EBADF),        NAMED(EWOULDBLOCK),
                                         NAMED(EFAULT),     NAMED(EPROTO),       NAMED(ENOTSOCK),
                                         NAMED(EOPNOTSUPP), NAMED(ECONNABORTED), NAMED(ECONNRESET)};
constexpr SocketError kSendErrors[] = {NAMED(EBADF),    NAMED(EFAULT),     NAMED(EPIPE),  NAMED(ENOTSOCK),
                                       NAMED(EMSGSIZE), NAMED(ECONNRESET), NAMED(ENOBUFS)};
constexpr SocketError kReceiveErrors[] = {NAMED(EINTR),    NAMED(EBADF),      NAMED(EFAULT),  NAMED(EPIPE),
                                          NAMED(ENOTSOCK), NAMED(ECONNRESET), NAMED(ENOTCONN)};
constexpr SocketError kCloseErrors[] = {NAMED(EBADF)};
constexpr SocketError kOptionErrors[] = {NAMED(EBADF), NAMED(EFAULT), NAMED(ENOTSOCK), NAMED(ENOPROTOOPT)};
constexpr SocketError kFlagsErrors[] = {NAMED(EINTR),  NAMED(EBADF),  NAMED(EAGAIN),  NAMED(EACCES),
                                        NAMED(EINVAL), NAMED(EMFILE), NAMED(EDEADLK), NAMED(ENOLCK)};
constexpr SocketError kAvailableErrors[] = {NAMED(EINVAL), NAMED(ENOTTY), NAMED(EBADF)};
#undef NAMED

thread_local SocketError lastError;

/// Notes the outcome of the call that has just answered `result`.
int Noted(int result, std::span<const SocketError> expected) {
    lastError = {};
    if (result >= 0) return result;
    const int code = errno;
    const auto named = std::ranges::find(expected, code, &SocketError::code);
    lastError = {code, named == expected.end() ? "UNKNOWN" : named->name};
    return result;
}

int NotedTransfer(ssize_t result, std::span<const SocketError> expected) {
    if (result >= 0 || errno != EWOULDBLOCK) return Noted(static_cast<int>(result), expected);
    lastError = {EWOULDBLOCK};
    return kSocketWouldBlock;
}

}  // namespace

int GetSocketErrorCode() {
    return lastError.code;
}

const char* GetSocketErrorDescription() {
    return lastError.name;
}

void ZunClearSocketError() {
    lastError = {};
}

void NtfPrintSocketError() {
    if (lastError.code <= 0 || *lastError.name == '\0') return;
    ZunPrint(CZnLogLvl::Warn, "----> Net Exception: Code = %d, Msg = [%s]\n", lastError.code, lastError.name);
}

int ZunSocketCreate(int domain, int type, int protocol) {
    return Noted(socket(domain, type | SOCK_CLOEXEC, protocol), kCreateErrors);
}

bool ZunSocketBind(int socket, const sockaddr* address, socklen_t length) {
    return Noted(bind(socket, address, length), kBindErrors) == 0;
}

bool ZunSocketConnect(int socket, const sockaddr* address, socklen_t length) {
    const int result = Noted(connect(socket, address, length), kConnectErrors);
    ZunDebugLogA(CZnLogLvl::Info, "----> {0x00FF7FSocketConnect(): reuslt = %d}", result);
    return result == 0;
}

bool ZunSocketListen(int socket, int backlog) {
    return Noted(listen(socket, backlog), kListenErrors) == 0;
}

int ZunSocketAccept(int socket, sockaddr* address, socklen_t* length) {
    return Noted(accept(socket, address, length), kAcceptErrors);
}

bool ZunSocketClose(int socket) {
    return Noted(close(socket), kCloseErrors) == 0;
}

int ZunSocketSend(int socket, const void* bytes, size_t count, int flags) {
    return ZunSocketSendTo(socket, bytes, count, flags, nullptr, 0);
}

int ZunSocketSendTo(int socket, const void* bytes, size_t count, int flags, const sockaddr* address, socklen_t length) {
    // A broken pipe comes back as EPIPE: a signal could not tell whose socket it was.
    return NotedTransfer(sendto(socket, bytes, count, flags | MSG_NOSIGNAL, address, length), kSendErrors);
}

int ZunSocketRecv(int socket, void* buffer, size_t size, int flags) {
    return ZunSocketRecvfrom(socket, buffer, size, flags, nullptr, nullptr);
}

int ZunSocketRecvfrom(int socket, void* buffer, size_t size, int flags, sockaddr* address, socklen_t* length) {
    return NotedTransfer(recvfrom(socket, buffer, size, flags, address, length), kReceiveErrors);
}

bool ZunSocketGetsockopt(int socket, int level, int option, void* value, socklen_t* length) {
    return Noted(getsockopt(socket, level, option, value, length), kOptionErrors) == 0;
}

bool ZunSocketSetsockopt(int socket, int level, int option, const void* value, socklen_t length) {
    return Noted(setsockopt(socket, level, option, value, length), kOptionErrors) == 0;
}

bool ZunSocketNonblocking(int socket, bool on) {
    const int flags = Noted(fcntl(socket, F_GETFL), kFlagsErrors);
    return flags >= 0 &&
           Noted(fcntl(socket, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK), kFlagsErrors) == 0;
}

int ZunSocketAvailable(int socket) {
    int waiting = 0;
    return Noted(ioctl(socket, FIONREAD, &waiting), kAvailableErrors) == 0 ? waiting : 0;
}

int ZunSocketSelect(int count, fd_set* readable, fd_set* writable, fd_set* failed, timeval* timeout) {
    return Noted(select(count, readable, writable, failed, timeout), {});
}

std::string GetHostIp(const std::string& name) {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return name;
    char dotted[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted, sizeof dotted);
    freeaddrinfo(found);
    return dotted;
}

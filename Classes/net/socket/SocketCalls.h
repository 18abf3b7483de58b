#pragma once

// The BSD socket calls. Each clears the calling thread's last error and sets it again when it fails.

#include <sys/select.h>
#include <sys/socket.h>

#include <string>

constexpr int kNoSocket = -1;
constexpr int kSocketFailed = -1;
/// What a send or receive answers when it would have to wait.
constexpr int kSocketWouldBlock = -100;

/// An errno value; 0 for none.
int GetSocketErrorCode();
/// Such as "ECONNRESET"; "UNKNOWN" for an error that the call does not expect; empty for none.
const char* GetSocketErrorDescription();
void ZunClearSocketError();
void NtfPrintSocketError();

int ZunSocketCreate(int domain, int type, int protocol);
bool ZunSocketBind(int socket, const sockaddr* address, socklen_t length);
bool ZunSocketConnect(int socket, const sockaddr* address, socklen_t length);
bool ZunSocketListen(int socket, int backlog);
int ZunSocketAccept(int socket, sockaddr* address, socklen_t* length);
bool ZunSocketClose(int socket);

// These answer a byte count, kSocketWouldBlock or kSocketFailed. A receive answers 0 when the peer has closed.
int ZunSocketSend(int socket, const void* bytes, size_t count, int flags);
int ZunSocketSendTo(int socket, const void* bytes, size_t count, int flags, const sockaddr* address, socklen_t length);
int ZunSocketRecv(int socket, void* buffer, size_t size, int flags);
int ZunSocketRecvfrom(int socket, void* buffer, size_t size, int flags, sockaddr* address, socklen_t* length);

bool ZunSocketGetsockopt(int socket, int level, int option, void* value, socklen_t* length);
bool ZunSocketSetsockopt(int socket, int level, int option, const void* value, socklen_t length);
bool ZunSocketNonblocking(int socket, bool on);
/// The bytes waiting to be received.
int ZunSocketAvailable(int socket);
int ZunSocketSelect(int count, fd_set* readable, fd_set* writable, fd_set* failed, timeval* timeout);

/// The first IPv4 address of a host as dotted text, or the name itself when it has none. May block.
std::string GetHostIp(const std::string& name);

// Other platforms' sockets need these; POSIX does not.
inline bool ZunSocketIoctlsocket() {
    return true;
}
inline void ZunWSAStartup() {}
inline void ZunWSACleanup() {}

#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/socket/SocketCalls.h"

/// A TCP socket over IPv4, and the endpoint that it is meant for.
class CZunSocket {
public:
    CZunSocket() = default;
    CZunSocket(const CZunSocket&) = delete;
    CZunSocket& operator=(const CZunSocket&) = delete;
    ~CZunSocket() { SocketClose(); }

    /// Closes the one that was open.
    bool CreateSocket();
    void CreateClient(std::string_view host, uint16_t port);
    /// The host is a dotted address; names are not looked up.
    void SetHostServer(std::string_view host, uint16_t port);
    /// False when the connect failed at once. On a non-blocking socket it completes, or fails, later.
    bool ConnectToServer();
    void SocketClose();
    /// Forgets the descriptor without closing it.
    void SocketCloseIgnore();

    bool IsSocketValid() const { return descriptor_ != kNoSocket; }
    const std::string& Host() const { return host_; }
    uint16_t Port() const { return port_; }

    /// As ZunSocketSend: may send only a part.
    int Send(std::string_view bytes, int flags = 0);
    /// Sends what the socket takes now and keeps the rest for Flush, so that the stream never has a gap.
    void SendWhole(std::string_view bytes, int flags = 0);
    void Flush(int flags = 0);
    size_t UnsentSize() const { return unsent_.size(); }
    int Receive(std::span<char> buffer, int flags = 0) {
        return ZunSocketRecv(descriptor_, buffer.data(), buffer.size(), flags);
    }
    int Available() const { return ZunSocketAvailable(descriptor_); }

    // For worker threads: these block for a moment at most. A failed socket counts as ready.
    bool AwaitReadable() const;
    bool AwaitWritable() const;

    bool SetNonBlocking(bool on) { return ZunSocketNonblocking(descriptor_, on); }
    bool SetNonDelay(bool on);
    bool SetSendBufferSize(int bytes) { return SetOption(SO_SNDBUF, bytes); }
    bool SetReceiveBufferSize(int bytes) { return SetOption(SO_RCVBUF, bytes); }
    bool ReuseAddr(bool on) { return SetOption(SO_REUSEADDR, on); }
    /// 0 turns lingering off.
    bool SetLinger(int seconds);

    /// kSocketFailed when it cannot be read.
    int GetSockError() const { return GetOption(SO_ERROR); }

    std::string GetIp() const;

    // The listening side.
    bool CreateServer(std::string_view host, uint16_t port);
    /// Binds to the stored host, or to every local address when it is empty. Port 0 becomes a free port.
    bool Bind();
    bool Listen(int backlog) { return ZunSocketListen(descriptor_, backlog); }
    int AcceptConnection(sockaddr* address, socklen_t* length) { return ZunSocketAccept(descriptor_, address, length); }
    bool AcceptConnection(CZunSocket& peer);

    /// Logs the last socket error when it is about the link, and says whether it ends the link.
    static bool TryCatchError();

    // Not called by the game. The option getters are kSocketFailed when the option cannot be read.
    int GetSendBufferSize() const { return GetOption(SO_SNDBUF); }
    int GetReceiveBufferSize() const { return GetOption(SO_RCVBUF); }
    bool SetOOB(bool on) { return SetOption(SO_OOBINLINE, on); }
    bool IsSockError() const { return GetSockError() == kSocketFailed; }
    in_addr_t GetHostIP() const { return address_.sin_addr.s_addr; }

private:
    bool SetOption(int option, int value);
    int GetOption(int option) const;
    bool FillAddress();
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address_); }

    int descriptor_ = kNoSocket;
    sockaddr_in address_{};
    std::string host_;
    uint16_t port_ = 0;
    std::string unsent_;
};

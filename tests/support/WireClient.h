#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/wire/AllBodies.h"
#include "tools/server/links/Link.h"

/// A client without screens that speaks the real protocol to a local server: a second player, or a test's only one.
/// It never waits. Step the server between sending and looking.
class WireClient {
public:
    explicit WireClient(uint16_t port);

    template <class Body>
    void Send(const Body& body) {
        SendBytes(EncodeFrame(body));
    }
    void SendBytes(std::string_view bytes);
    void LogIn(std::string_view account, std::string_view digest = {}, LoginForm form = LoginForm::GuestOrChannel);
    /// Logs in as a guest and, if the account is new, creates its role.
    void Enter(std::string_view nickname);

    /// Everything that has arrived, oldest first.
    std::vector<server::Frame>& Inbox();
    template <class Body>
    std::vector<Body> Received() {
        std::vector<Body> bodies;
        for (const server::Frame& frame : Inbox()) {
            if (auto body = frame.As<Body>()) bodies.push_back(std::move(*body));
        }
        return bodies;
    }
    /// The latest that the server sent; 0 when it sent none.
    int64_t Value(CZnVType kind);

    void Close() { link_.Close(); }
    bool IsOpen();

private:
    server::Link link_;
    std::vector<server::Frame> inbox_;
};

/// A blocking socket connected to a loopback port.
server::Descriptor ConnectToLoopback(uint16_t port);

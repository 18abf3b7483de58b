#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/wire/Codec.h"
#include "tools/server/links/Descriptor.h"

namespace server {

struct Account;

/// A message as it arrived.
struct Frame {
    MessageId id{};
    std::string body;

    /// Nothing for another message or a body that is too short.
    template <class Body>
    std::optional<Body> As() const {
        if (id != Body::kId) return std::nullopt;
        CZunIStm stream(body);
        return ReadBody<Body>(stream);
    }
};

/// One TCP connection. Nothing here blocks, and a peer that misbehaves only closes its own link.
class Link {
public:
    explicit Link(Descriptor socket) : socket_(std::move(socket)) {}

    std::vector<Frame> Receive();

    template <class Body>
    void Send(const Body& body) {
        std::string frame = EncodeFrame(body);
        if (damage) damage(Body::kId, frame);
        SendBytes(frame);
    }
    /// The bytes leave with the next Flush.
    void SendBytes(std::string_view bytes) { unsent_ += bytes; }
    void Flush();

    void Close() { socket_.Close(); }
    bool IsOpen() const { return socket_.IsOpen(); }

    Account* account = nullptr;  ///< Who has logged in on it.
    bool stalled = false;        ///< For tests: open, but nothing passes either way.
    /// For tests: changes each frame that Send is given before it leaves. See TestControls::damageNewLinks.
    std::function<void(MessageId id, std::string& frame)> damage;

private:
    static constexpr size_t kRingSize = 64 * 1024;

    Descriptor socket_;
    CZunIStm ring_{kRingSize};
    std::string unsent_;
};

}  // namespace server

#pragma once

#include <cstdint>

#include "tools/server/links/Descriptor.h"

namespace server {

/// The game port, on loopback only.
class Listener {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    explicit Listener(uint16_t port);

    uint16_t Port() const { return port_; }
    /// A non-blocking socket; not open when nobody is waiting.
    Descriptor Accept();

private:
    Descriptor socket_;
    uint16_t port_ = 0;
};

}  // namespace server

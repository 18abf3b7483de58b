#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/Thread.h"
#include "net/socket/Socket.h"

/// Delivers one block of bytes to a TCP endpoint and expects no answer.
class CZunRpcThrd final : public CZunThread {
public:
    ~CZunRpcThrd() override { StopAndJoin(); }

    void async_post(std::string_view host, uint16_t port, std::string_view bytes);

private:
    void Run() override;

    CZunSocket socket_;
    std::string bytes_;
};

// The posts under way. Main thread only.

/// Starts a post and does not wait for it. The host is a dotted address.
void zun_rpc_post(std::string_view host, uint16_t port, std::string_view bytes);
/// Forgets the posts that have ended.
void zun_rpc_update();
/// Ends every post and waits for its thread.
void zun_rpc_clear();

#include "tools/server/links/Listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

#include "GavoUtil/text/Format.h"

namespace server {
namespace {

void TurnOn(const Descriptor& socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket.Number(), level, option, &on, sizeof on);
}

}  // namespace

Listener::Listener(uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Lets a restarted server take its port again while old connections are still in TIME_WAIT.
    TurnOn(socket_, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // A failed socket call leaves -1, which makes bind fail too, so this one check covers it.
    // Reading the address back gives the real port when 0 was asked for.
    if (::bind(socket_.Number(), generic, size) != 0 || ::listen(socket_.Number(), SOMAXCONN) != 0 ||
        ::getsockname(socket_.Number(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), Format("cannot listen on port %d", port));
    }
    port_ = ntohs(address.sin_port);
}

Descriptor Listener::Accept() {
    Descriptor client(::accept4(socket_.Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    // Small frames leave at once instead of being held back to be joined with later ones.
    if (client.IsOpen()) TurnOn(client, IPPROTO_TCP, TCP_NODELAY);
    return client;
}

}  // namespace server

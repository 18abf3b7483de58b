/*
 * Moves bytes between a non-blocking socket and two buffers: Receive cuts the input into frames,
 * and Flush sends what has gathered in unsent_.
 */
#include "tools/server/links/Link.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace server {
namespace {

/// Also the most that one client gets handled in a step.
constexpr size_t kReadSize = 16 * 1024;
constexpr size_t kMaxUnsent = 4 * 1024 * 1024;

bool MayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

std::vector<Frame> Link::Receive() {
    std::vector<Frame> frames;
    if (!IsOpen() || stalled) return frames;

    char bytes[kReadSize];
    const ssize_t count = ::recv(socket_.Number(), bytes, std::min(sizeof bytes, ring_.GetLeftLen()), 0);
    if (count <= 0) {
        // Zero means that the peer has closed; EAGAIN just means that nothing has arrived yet.
        if (count == 0 || !MayTryAgain()) Close();
        return frames;
    }
    ring_.AttachData({bytes, static_cast<size_t>(count)});
    const bool sound = DecodeFrames(ring_, [&](const FrameHeader& header, CZunIStm& body) {
        frames.push_back({MessageId{header.id}, body.CopyData()});
    });
    if (!sound) Close();
    return frames;
}

void Link::Flush() {
    if (!IsOpen() || stalled || unsent_.empty()) return;
    const ssize_t count = ::send(socket_.Number(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (count > 0) unsent_.erase(0, static_cast<size_t>(count));
    // The limit applies to what is left after sending, so a client that stops reading is dropped
    // before its backlog grows without end.
    if ((count < 0 && !MayTryAgain()) || unsent_.size() > kMaxUnsent) Close();
}

}  // namespace server

#include "net/stream/Frame.h"

namespace {

// The magic overlaps itself, so a stray "$-" in front of a frame looks like its start. No id begins with "-$".
constexpr std::string_view kStrayStart = "$-$-$";

}  // namespace

std::string MakeFrame(FrameHeader header, CZunOStm body) {
    header.length = static_cast<int32_t>(body.GetSize());
    body.Writefront(kFrameMagic.data(), kFrameMagic.size(), 0);
    body.Writefront(&header, sizeof header, kFrameMagic.size());
    return std::move(body).TakeBytes();
}

bool DecodeFrames(CZunIStm& ring, const FrameHandler& onFrame, const StrayBytesHandler& onStray) {
    while (ring.GetSize() >= kFrameMagic.size()) {
        if (!ring.BeginWith(kFrameMagic) || ring.BeginWith(kStrayStart)) {
            if (onStray) onStray(ring);
            ring.Skip(1);
            ring.SkipBefore(kFrameMagic);
            continue;
        }

        FrameHeader header;
        if (!ring.Peek(&header, sizeof header, kFrameMagic.size())) break;
        const auto length = static_cast<size_t>(header.length);
        if (header.length < 0 || kFrameHeadSize + length > ring.GetMaxSize()) return false;
        if (kFrameHeadSize + length > ring.GetSize()) break;

        ring.Skip(kFrameHeadSize);
        const CZunIStm::Section body(ring, length);
        onFrame(header, ring);
    }
    return true;
}

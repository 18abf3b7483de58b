#pragma once

// A frame, the same in both directions: the magic, the header, the body.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "net/stream/InputStream.h"
#include "net/stream/OutputStream.h"

constexpr std::string_view kFrameMagic = "$-$";

struct FrameHeader {
    int32_t id = 0;
    int32_t length = 0;  ///< Of the body.
    int32_t serial = 0;
    int32_t version = 0;
};

constexpr size_t kFrameHeadSize = kFrameMagic.size() + sizeof(FrameHeader);
static_assert(kFrameHeadSize == 19);

/// The whole frame around a body. Fills in the header's length.
std::string MakeFrame(FrameHeader header, CZunOStm body);

/// Gets a stream that ends with the frame's body, and need not read all of it.
using FrameHandler = std::function<void(const FrameHeader& header, CZunIStm& body)>;
/// Gets the ring as it is before bytes that start no frame are dropped from it.
using StrayBytesHandler = std::function<void(const CZunIStm& ring)>;

/// Takes every complete frame out of the ring, in order, and leaves an incomplete one for later.
/// False when a header states a length that is negative or more than the ring can hold: the link is then useless.
[[nodiscard]] bool DecodeFrames(CZunIStm& ring, const FrameHandler& onFrame, const StrayBytesHandler& onStray = {});

/*
 * Inflates a whole buffer in memory with zlib, trying data with a header first and headerless data
 * second.
 */
#include "GavoUtil/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

// zlib reads the kind of header off the window size.
constexpr int kGzipOrZlibHeader = MAX_WBITS + 32;
constexpr int kNoHeader = -MAX_WBITS;

std::optional<std::string> Inflate(std::string_view compressed, size_t maxBytes, int windowBits) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return std::nullopt;
    // The full limit is allocated up front, so one inflate call either reaches the end of the
    // stream or counts as failed; the string is then cut to the bytes produced.
    std::string bytes(maxBytes, '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return bytes;
}

}  // namespace

// Raw deflate carries no header to recognise, so it is tried only after the other forms fail.
std::optional<std::string> g_httpgzdecompress(std::string_view compressed, size_t maxBytes) {
    if (auto bytes = Inflate(compressed, maxBytes, kGzipOrZlibHeader)) return bytes;
    return Inflate(compressed, maxBytes, kNoHeader);
}

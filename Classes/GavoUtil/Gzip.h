#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr size_t kMaxInflatedBytes = 102'400;

/// Inflates gzip, zlib or raw deflate data. Nothing when it is damaged, cut short or larger than `maxBytes`.
std::optional<std::string> g_httpgzdecompress(std::string_view compressed, size_t maxBytes);

/// Inflates the body of an HTTP answer.
inline std::optional<std::string> g_Ungzip(std::string_view compressed) {
    return g_httpgzdecompress(compressed, kMaxInflatedBytes);
}

// The same two under their short names.
inline constexpr auto& httpgzdecompress = g_httpgzdecompress;
inline constexpr auto& Ungzip = g_Ungzip;

inline bool IsGzipTag(std::string_view text) {
    return text.find("#gzip") != std::string_view::npos;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// scheme://user@host:port/path?query#fragment
class CZunUrl {
public:
    enum Component : unsigned {
        kScheme = 1,
        kUserInfo = 2,
        kHost = 4,
        kPort = 8,
        kPath = 16,
        kQuery = 32,
        kFragment = 64,
        kAll = 127,
    };

    /// Nothing when the text is no URL.
    static std::optional<CZunUrl> from_string(std::string_view text);
    /// Decodes %XX. Nothing for a bad escape or a character that a path may not hold.
    static std::optional<std::string> unescape_path(std::string_view path);

    /// The chosen components that the URL has, with their separators.
    std::string to_string(unsigned components = kAll) const;

    const std::string& host() const { return host_; }
    /// The scheme's usual port when none is given; 0 for an unknown scheme.
    uint16_t port() const;
    /// Decoded.
    std::string path() const { return unescape_path(path_).value_or(""); }

private:
    bool ParseAuthority(std::string_view text);

    std::string scheme_;
    std::string user_info_;
    std::string host_;
    std::optional<uint16_t> port_;
    std::string path_;
    std::string query_;
    std::string fragment_;
    bool is_ipv6_ = false;
};

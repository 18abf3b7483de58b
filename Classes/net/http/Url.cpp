#include "net/http/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "GavoUtil/text/Strings.h"

namespace {

/// Cuts off the first separator and all after it, and answers what followed the separator.
std::string_view CutOff(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view digits, int base) {
    Number number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<CZunUrl> CZunUrl::from_string(std::string_view text) {
    // A space or line break would let the URL write its own lines into a request.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
    constexpr std::string_view kSchemeEnd = "://";
    const size_t schemeLength = text.find(kSchemeEnd);
    if (schemeLength == 0 || schemeLength == std::string_view::npos) return std::nullopt;

    CZunUrl url;
    url.scheme_ = ToLower(text.substr(0, schemeLength));
    text.remove_prefix(schemeLength + kSchemeEnd.size());
    url.fragment_ = CutOff(text, '#');
    url.query_ = CutOff(text, '?');
    url.path_ = "/" + std::string(CutOff(text, '/'));
    if (!url.ParseAuthority(text) || !unescape_path(url.path_)) return std::nullopt;
    return url;
}

bool CZunUrl::ParseAuthority(std::string_view text) {
    if (const size_t at = text.rfind('@'); at != std::string_view::npos) {
        user_info_ = text.substr(0, at);
        text.remove_prefix(at + 1);
    }

    std::string_view port;
    is_ipv6_ = text.starts_with('[');
    if (is_ipv6_) {
        if (text.find(']') == std::string_view::npos) return false;
        std::string_view afterHost = CutOff(text, ']');
        port = CutOff(afterHost, ':');
        if (!afterHost.empty()) return false;
        text.remove_prefix(1);
    } else {
        port = CutOff(text, ':');
    }
    host_ = text;
    port_ = ParseWhole<uint16_t>(port, 10);
    return !host_.empty() && (port.empty() || port_);
}

std::optional<std::string> CZunUrl::unescape_path(std::string_view path) {
    constexpr std::string_view kPlainMarks = "!$&'()*+,-./:;=@_~";
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%') {
            const auto byte = ParseWhole<uint8_t>(path.substr(i + 1, 2), 16);
            i += 2;
            if (!byte || i >= path.size()) return std::nullopt;
            decoded += static_cast<char>(*byte);
        } else if (std::isalnum(static_cast<unsigned char>(path[i])) ||
                   kPlainMarks.find(path[i]) != std::string_view::npos) {
            decoded += path[i];
        } else {
            return std::nullopt;
        }
    }
    return decoded;
}

std::string CZunUrl::to_string(unsigned components) const {
    std::string text;
    const auto add = [&](Component component, const char* before, const std::string& part, const char* after) {
        if ((components & component) && !part.empty()) text += before + part + after;
    };
    add(kScheme, "", scheme_, "://");
    add(kUserInfo, "", user_info_, "@");
    add(kHost, is_ipv6_ ? "[" : "", host_, is_ipv6_ ? "]" : "");
    add(kPort, ":", port_ ? std::to_string(*port_) : "", "");
    add(kPath, "", path_, "");
    add(kQuery, "?", query_, "");
    add(kFragment, "#", fragment_, "");
    return text;
}

uint16_t CZunUrl::port() const {
    if (port_) return *port_;
    if (scheme_ == "http") return 80;
    if (scheme_ == "https") return 443;
    if (scheme_ == "ftp") return 21;
    return 0;
}

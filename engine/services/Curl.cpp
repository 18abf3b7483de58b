#include "engine/services/Curl.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr long kPatienceSeconds = 5;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = 16 << 20;

size_t appendToBody(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

/// No proxy can reach this machine's own servers.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    if (!chosen) chosen = std::getenv("NO_PROXY");
    const std::string hosts = chosen ? chosen : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

CurlHandle makeCurlHandle() {
    CurlHandle handle(curl_easy_init());
    if (!handle) return handle;
    curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    return handle;
}

void collectBody(CURL* handle, std::string& body) {
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
}

}  // namespace engine

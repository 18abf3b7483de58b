#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

struct CurlCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

/// A handle that speaks only HTTP and HTTPS, follows redirects, raises no signals, and gives up on a server that takes
/// 5 s to connect or then stays silent for 5 s. Null when none can be made.
CurlHandle makeCurlHandle();

/// Collects the answer's body in `body`. The transfer fails when that would grow beyond 16 MB.
void collectBody(CURL* handle, std::string& body);

}  // namespace engine

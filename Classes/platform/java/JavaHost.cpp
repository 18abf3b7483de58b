/*
 * Holds the one installed host and forwards each call to it; without a host, a call gives nothing.
 */
#include "platform/java/JavaHost.h"

#include <atomic>

namespace {

std::atomic<JavaHost*> g_host = nullptr;

}  // namespace

void SetJavaHost(JavaHost* host) {
    g_host = host;
}

std::optional<JavaValue> CallJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments) {
    // Read once, so that the check and the call use the same pointer even if another thread sets
    // it in between.
    JavaHost* host = g_host;
    if (!host) return std::nullopt;
    return host->Call(method, arguments);
}

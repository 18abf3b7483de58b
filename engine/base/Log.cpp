/*
 * Passes lines to the sink or standard error, one at a time under a mutex. That mutex is held
 * during the sink's call, so a sink must not call write() or setSink().
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

}  // namespace

void write(Level level, std::string_view tag, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, tag, line);
    } else if (level >= Level::Warning) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(line.size()),
                     line.data());
    }
}

void setSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace engine::log

#pragma once

#include <functional>
#include <string_view>

/// The system log. Thread-safe.
namespace engine::log {

/// The values are Android's log priorities.
enum class Level { Verbose = 2, Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view tag, std::string_view line)>;

void write(Level level, std::string_view tag, std::string_view line);

/// A line of the engine's own.
inline void warn(std::string_view line) {
    write(Level::Warning, "engine", line);
}

/// Sends every line to `sink`. Without one, warnings and errors go to standard error.
void setSink(Sink sink);

}  // namespace engine::log

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>

/// Makes well-framed server messages full of what no sane server sends: extreme numbers, unknown ids and texts that
/// fill their fields. The ids of the running game's player and table are mixed in, to get past the handlers' lookups.
class HostileFrames {
public:
    /// One for each message that the client decodes.
    static const size_t kKinds;

    explicit HostileFrames(uint32_t seed) : random_(seed) {}

    std::string Make(size_t kind);

private:
    struct Filler;

    size_t Below(size_t limit) { return random_() % limit; }
    int32_t Word();
    std::string Text();
    void Fill(std::span<char> bytes);

    std::mt19937 random_;
    size_t words_ = 0;
};

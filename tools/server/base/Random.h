#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace server {

/// Chance that repeats for a seed with any standard library. Not for secrets.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<uint32_t>(high - low + 1)); }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Between(0, i)]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace server

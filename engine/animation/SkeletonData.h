#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/draw/Texture.h"

namespace engine {

/// A number over time.
struct Track {
    struct Key {
        float time;
        float value;
        /// How the key is approached; without one the value jumps.
        std::optional<Easing> easing;
    };
    std::vector<Key> keys;

    float at(float time) const;
};

struct Bone {
    std::optional<size_t> parent;
    std::vector<std::pair<float, SpriteFrame>> frames;
    Point pivot;
    bool additive;
    Track x, y, rotation, scaleX, scaleY, opacity;

    const SpriteFrame& frameAt(float time) const;
};

struct Movement {
    std::string name;
    float duration;
    bool loops;
    std::vector<Bone> bones;
};

/// The content of a skeletal animation's files, shared by the nodes that show it.
struct SkeletonData {
    Size size;
    Point anchor;
    std::vector<Movement> movements;

    /// Null when a file is missing or damaged.
    static std::shared_ptr<const SkeletonData> load(std::string_view file);
};

}  // namespace engine

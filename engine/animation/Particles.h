#pragma once

#include <memory>
#include <random>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A particle effect, which starts at once; docs/animation-formats.md describes its file. Particles stay where they
/// were let go in the parent's space, so a moving emitter leaves a trail.
class Particles : public Node {
public:
    /// A missing or damaged file gives one log line and an empty node.
    explicit Particles(std::string_view file);
    ~Particles() override;

    size_t particleCount() const;

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Recipe;
    struct Particle;

    void emit();

    std::unique_ptr<Recipe> recipe_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float age_ = 0;
    float due_ = 0;
};

}  // namespace engine

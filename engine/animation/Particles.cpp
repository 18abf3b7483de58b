/*
 * Emits and draws particles as a JSON recipe describes. animate() advances the clock, drops
 * particles whose life is over and emits new ones; draw() works out each particle's place, size
 * and opacity from its age and the values drawn at its birth, so nothing is updated per particle
 * in between. If the recipe cannot be read, the node never starts animating and has no particles
 * to draw.
 */
#include "engine/animation/Particles.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/animation/JsonResource.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

constexpr float kMaxParticles = 500;

struct Range {
    float least;
    float most;

    float draw(std::minstd_rand& random) const {
        return std::lerp(least, most, std::generate_canonical<float, 16>(random));
    }
};

std::optional<Range> readRange(const Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) return std::nullopt;
    // Accepts a pair or a single number, which becomes a range of no width. A pair with an entry
    // missing throws, and readJsonResource() reports it.
    return found->is_array() ? Range{found->at(0), found->at(1)} : Range{*found, *found};
}

template <class T>
const T& anyOf(const std::vector<T>& choices, std::minstd_rand& random) {
    // The list must not be empty; the recipe's constructor sees to that.
    return choices[random() % choices.size()];
}

/// Reads a curve whose values are spread evenly from 0 to 1.
float along(const std::vector<float>& values, float fraction) {
    // For the values 0, 1, 0 a fraction of 0.25 gives place 0.5, halfway between the first two, so
    // 0.5. A single value holds throughout.
    const float place = fraction * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

}  // namespace

struct Particles::Recipe {
    explicit Recipe(const Json& json)
        : additive(json.value("additive", false)),
          rate(json.value("rate", 0.f)),
          burst(json.value("burst", 0.f)),
          duration(json.value("duration", -1.f)),
          area(pointOr(json, "area", {})),
          gravity(pointOr(json, "gravity", {})),
          life(readRange(json, "life").value_or(Range{1, 1})),
          speed(readRange(json, "speed").value_or(Range{})),
          angle(readRange(json, "angle").value_or(Range{0, 360})),
          startSize(readRange(json, "startSize").value_or(Range{16, 16})),
          rotation(readRange(json, "rotation").value_or(Range{})),
          spin(readRange(json, "spin").value_or(Range{})),
          endSize(readRange(json, "endSize")),
          opacity(json.value("opacity", std::vector<float>{1, 0})) {
        for (const Json& file : json.at("frames")) frames.push_back(SpriteFrame::ofFile(file.get<std::string>()));
        for (const std::string& color : json.value("colors", std::vector<std::string>{"#FFFFFF"})) {
            // Skips the leading sign and reads the rest as hexadecimal. Text that is no number
            // throws, which rejects the whole recipe.
            colors.push_back(Color::fromHex(static_cast<uint32_t>(std::stoul(color.substr(1), nullptr, 16))));
        }
        if (frames.empty() || colors.empty() || opacity.empty()) throw std::invalid_argument("an empty list");
    }

    bool additive;
    // The rate is in particles a second, and the burst is due at the first step. A negative
    // duration, the default, emits without end.
    float rate, burst, duration;
    Point area, gravity;
    Range life, speed, angle, startSize, rotation, spin;
    std::optional<Range> endSize;
    std::vector<float> opacity;
    std::vector<SpriteFrame> frames;
    std::vector<Color> colors;
};

struct Particles::Particle {
    // Points into the recipe's list of frames, which must therefore stay unchanged while particles
    // live.
    const SpriteFrame* frame;
    Color color;
    /// Where the emitter stood in its parent, and where the particle started from there.
    Point source, start, velocity;
    // Birth is a moment on the emitter's own clock, age_.
    float birth, life, startSize, endSize, rotation, spin;
};

Particles::Particles(std::string_view file) {
    auto recipe = readJsonResource(file, [](const Json& json) { return std::make_unique<Recipe>(json); });
    if (!recipe) return;
    recipe_ = std::move(*recipe);
    due_ = recipe_->burst;
    // Effects differ from each other, yet a replay of the game draws the same ones.
    static unsigned effects = 0;
    random_.seed(++effects * 7919);
    startAnimating();
}

// Defined here because destroying the particles needs their complete type.
Particles::~Particles() = default;

size_t Particles::particleCount() const {
    return particles_.size();
}

void Particles::emit() {
    const Recipe& recipe = *recipe_;
    constexpr Range kAround{-0.5f, 0.5f};
    const float angle = recipe.angle.draw(random_) * std::numbers::pi_v<float> / 180;
    const float size = recipe.startSize.draw(random_);
    // The initialisers run in the order written, so reordering the random draws changes what a
    // given seed produces. The least life of 0.01 seconds keeps draw() from dividing by zero.
    particles_.push_back({.frame = &anyOf(recipe.frames, random_),
                          .color = anyOf(recipe.colors, random_),
                          .source = position(),
                          .start = {recipe.area.x * kAround.draw(random_), recipe.area.y * kAround.draw(random_)},
                          .velocity = Point(std::cos(angle), std::sin(angle)) * recipe.speed.draw(random_),
                          .birth = age_,
                          .life = std::max(recipe.life.draw(random_), 0.01f),
                          .startSize = size,
                          .endSize = recipe.endSize ? recipe.endSize->draw(random_) : size,
                          .rotation = recipe.rotation.draw(random_),
                          .spin = recipe.spin.draw(random_)});
}

void Particles::animate(float seconds) {
    // Fractions add up between steps: a rate of 30 at 60 steps a second adds 0.5 each time, so one
    // particle comes every second step.
    if (recipe_->duration < 0 || age_ < recipe_->duration) due_ += recipe_->rate * seconds;
    age_ += seconds;
    std::erase_if(particles_, [this](const Particle& particle) { return age_ - particle.birth >= particle.life; });
    // Runs after the expired particles are gone, so their places are free at once. When the
    // emitter is full this cuts the debt to 0, and no backlog bursts out later.
    due_ = std::min(due_, kMaxParticles - static_cast<float>(particles_.size()));
    for (; due_ >= 1; --due_) emit();
}

void Particles::draw(Renderer& renderer, const Transform& toWorld) {
    // The source is in the parent's space. Mapping it back through the emitter's present placing
    // leaves old particles behind when the emitter moves, instead of dragging them along.
    const Transform fromParent = toParent().inverse();
    for (const Particle& particle : particles_) {
        const float age = age_ - particle.birth;
        const float fraction = age / particle.life;
        const Size frame = particle.frame->area.size;
        const Point place = fromParent.apply(particle.source) + particle.start + particle.velocity * age +
                            recipe_->gravity * (age * age / 2);
        // Sizes are widths: a frame 32 wide at size 16 is scaled by 0.5, and its height follows.
        // The lower bound of 1 avoids dividing by an empty frame's width.
        const float scale = std::lerp(particle.startSize, particle.endSize, fraction) / std::max(frame.width, 1.f);
        const Transform local =
            Transform::placing(frame.center(), place, scale, scale, particle.rotation + particle.spin * age);
        // Clamped because a recipe may list opacities outside 0 to 1.
        const auto opacity =
            static_cast<uint8_t>(std::clamp(along(recipe_->opacity, fraction), 0.f, 1.f) * displayedOpacity());
        renderer.drawFrame(*particle.frame, toWorld * local,
                           {.color = particle.color, .opacity = opacity, .additive = recipe_->additive});
    }
}

}  // namespace engine

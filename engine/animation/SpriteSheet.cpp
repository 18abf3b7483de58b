/*
 * Turns a sheet file into named areas of one texture. The frame cache gathers such sheets in one
 * map for the whole program, which stays filled until clear().
 */
#include "engine/animation/SpriteSheet.h"

#include "engine/animation/JsonResource.h"

namespace engine {
namespace {

SpriteSheet cachedFrames;

}  // namespace

std::optional<SpriteSheet> readSpriteSheet(std::string_view file) {
    Texture* texture = nullptr;
    auto sheet = readJsonResource(file, [&texture](const Json& json) {
        texture = Texture::load(json.at("image").get<std::string>());
        SpriteSheet frames;
        for (const auto& [name, area] : json.at("frames").items()) {
            const auto [x, y, width, height] = area.get<std::array<float, 4>>();
            frames[name] = {texture, {x, y, width, height}};
        }
        return frames;
    });
    // A null texture makes the whole sheet fail, even if its JSON was read.
    return texture ? sheet : std::nullopt;
}

bool frameCache::addSheet(std::string_view file) {
    const auto sheet = readSpriteSheet(file);
    if (!sheet) return false;
    // A name that is already cached gets the newer frame in place, so pointers from find() stay
    // valid until clear().
    for (const auto& [name, frame] : *sheet) cachedFrames[name] = frame;
    return true;
}

const SpriteFrame* frameCache::find(std::string_view name) {
    const auto found = cachedFrames.find(name);
    return found == cachedFrames.end() ? nullptr : &found->second;
}

void frameCache::clear() {
    cachedFrames.clear();
}

}  // namespace engine

/*
 * Reads a skeletal animation and samples it. load() reads the sprite sheet first, because
 * readBone() looks up frame names in it, then turns the JSON into movements, bones and tracks. The
 * readers throw on bad content, which keeps the promises that Track::at(), Bone::frameAt() and
 * Skeleton rely on without checks.
 */
#include "engine/animation/SkeletonData.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/animation/JsonResource.h"
#include "engine/animation/SpriteSheet.h"

namespace engine {
namespace {

// Weak, so that the data dies with its last user. An entry that has expired, or whose load failed,
// is read again at the next request.
std::map<std::string, std::weak_ptr<const SkeletonData>> inUse;

// No easing stands for "step". An unknown name makes at() throw.
std::optional<Easing> easingNamed(const std::string& name) {
    static const std::map<std::string, std::optional<Easing>> kByName = {
        {"linear", Easing::Linear}, {"in", Easing::In},        {"out", Easing::Out},
        {"inOut", Easing::InOut},   {"back", Easing::BackOut}, {"bounce", Easing::BounceOut},
        {"step", std::nullopt}};
    return kByName.at(name);
}

/// A bone's value as a list of keys, whether it is written as one, as a constant or not at all.
Json keysOf(const Json& bone, const char* name, const Json& fallback) {
    const Json value = bone.value(name, fallback);
    // A constant 5 becomes [[0, 5]], a single key at time 0.
    if (!value.is_array()) return Json::array({Json::array({0, value})});
    // Both samplers dereference a key without looking for an empty list.
    if (value.empty()) throw std::invalid_argument("a track has no keys");
    return value;
}

Track readTrack(const Json& bone, const char* name, float fallback) {
    Track track;
    for (const Json& key : keysOf(bone, name, fallback)) {
        track.keys.push_back({key.at(0), key.at(1), key.size() > 2 ? easingNamed(key.at(2)) : Easing::Linear});
    }
    return track;
}

Bone readBone(const Json& json, const SpriteSheet& sheet, size_t index) {
    Bone bone{.pivot = pointOr(json, "pivot", anchor::kCenter),
              .additive = json.value("additive", false),
              .x = readTrack(json, "x", 0),
              .y = readTrack(json, "y", 0),
              .rotation = readTrack(json, "rotation", 0),
              .scaleX = readTrack(json, "scaleX", 1),
              .scaleY = readTrack(json, "scaleY", 1),
              .opacity = readTrack(json, "opacity", 1)};
    if (json.contains("parent")) bone.parent = json.at("parent").get<size_t>();
    // An absent parent compares less than any index and passes. The first bone has index 0, so it
    // can have no parent.
    if (bone.parent >= index) throw std::invalid_argument("a bone's parent must come before it");
    for (const Json& key : keysOf(json, "frame", "")) {
        const std::string name = key.at(1);
        const auto found = sheet.find(name);
        bone.frames.emplace_back(key.at(0), found != sheet.end() ? found->second : SpriteFrame::ofFile(name));
    }
    return bone;
}

SkeletonData readSkeleton(const Json& json, const SpriteSheet& sheet) {
    const Point size = pointOr(json, "size", {});
    SkeletonData data{{size.x, size.y}, pointOr(json, "anchor", anchor::kCenter), {}};
    for (const Json& source : json.at("movements")) {
        Movement movement{source.value("name", ""), source.at("duration"), source.value("loop", false), {}};
        for (const Json& bone : source.at("bones"))
            movement.bones.push_back(readBone(bone, sheet, movement.bones.size()));
        data.movements.push_back(std::move(movement));
    }
    // Skeleton shows movement 0 before anything is played, so there must be one.
    if (data.movements.empty()) throw std::invalid_argument("no movements");
    return data;
}

}  // namespace

float Track::at(float time) const {
    // Finds the first key later than `time`, which takes the keys to be in ascending order. With
    // linear keys (0, 10) and (2, 20), time 0.5 gives 12.5; times before the first or after the
    // last key hold its value. The divisor below is positive, since last.time <= time <
    // next->time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->easing) return last.value;
    return std::lerp(last.value, next->value, ease(*next->easing, (time - last.time) / (next->time - last.time)));
}

const SpriteFrame& Bone::frameAt(float time) const {
    // The search starts at the second key, so the first frame also shows before its own time and
    // std::prev() has an element to return.
    const auto next =
        std::find_if(frames.begin() + 1, frames.end(), [time](const auto& key) { return key.first > time; });
    return std::prev(next)->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view file) {
    auto& shared = inUse[std::string(file)];
    if (auto data = shared.lock()) return data;

    // "hero.ExportJson" leads to "hero0.plist".
    const auto sheet = readSpriteSheet(std::string(file.substr(0, file.rfind('.'))) + "0.plist");
    if (!sheet) return nullptr;
    auto read = readJsonResource(file, [&sheet](const Json& json) { return readSkeleton(json, *sheet); });
    if (!read) return nullptr;
    auto data = std::make_shared<const SkeletonData>(std::move(*read));
    shared = data;
    return data;
}

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/services/Files.h"

namespace engine {

using Json = nlohmann::json;

/// Hands a JSON resource to `build`, which may index it freely: a wrong shape is reported and gives nothing.
template <class Build>
auto readJsonResource(std::string_view file, Build build) -> std::optional<decltype(build(Json()))> {
    const auto bytes = files::readResource(file);
    if (!bytes) return std::nullopt;
    try {
        return build(Json::parse(*bytes));
    } catch (const std::exception& error) {
        files::reportBadResource(file, error.what());
        return std::nullopt;
    }
}

inline Point pointOr(const Json& object, const char* key, Point fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : Point(found->at(0).get<float>(), found->at(1).get<float>());
}

}  // namespace engine

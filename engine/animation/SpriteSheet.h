#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Texture.h"

namespace engine {

/// Named frames that share one picture; docs/animation-formats.md describes the file.
using SpriteSheet = std::map<std::string, SpriteFrame, std::less<>>;

/// Nothing, with one log line, when the sheet or its picture is missing or damaged.
std::optional<SpriteSheet> readSpriteSheet(std::string_view file);

/// Frames by name, across sheets.
namespace frameCache {
bool addSheet(std::string_view file);
const SpriteFrame* find(std::string_view name);
void clear();
}  // namespace frameCache

}  // namespace engine

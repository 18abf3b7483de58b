#pragma once

#include <functional>
#include <string>

/// Unpacks a zip archive into a folder, whose name ends with "/". Every entry is first written and checked beside the
/// archive, and only then moved into place, so a damaged archive changes nothing.
///
/// `onProgress` gets a percentage after each entry, and answers whether to go on.
bool UnpackArchive(const std::string& archive, const std::string& folder, const std::function<bool(int)>& onProgress);

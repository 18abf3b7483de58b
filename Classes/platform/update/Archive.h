#pragma once

#include <functional>
#include <string>

/// Unpacks a zip archive into a folder, whose name ends with "/". Every entry is first written and checked beside the
/// archive, and only then moved into place, so a damaged archive changes nothing. An unpacking stopped while it moves
/// entries is finished by the next one, or by FinishUnpacking.
///
/// `onProgress` gets a percentage after each entry, and answers whether to go on.
bool UnpackArchive(const std::string& archive, const std::string& folder, const std::function<bool(int)>& onProgress);

/// Finishes placing the entries of an unpacking that was stopped after all of them had been checked.
void FinishUnpacking(const std::string& archive, const std::string& folder);

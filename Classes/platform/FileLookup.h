#pragma once

// The lookup in front of every read of a resource: the update folder first, then the pack. Main thread only.

#include <optional>
#include <string>
#include <string_view>

constexpr std::string_view kResourcePackName = "Resources.vqd";
constexpr std::string_view kUpdateFolderName = "ResUpdate/";

/// Opens a pack in the writable folder and puts the lookup in front of the engine's own search.
/// Of two packs that hold the same name, the one opened later wins. False, with a line in the log, for a pack that
/// is missing or damaged: then nothing of it is used.
bool OpenResource(std::string_view packName);

/// Whether files in the update folder take the place of the pack's. Off until the launch turns it on.
void UseUpdateFolder(bool use);

/// Undoes both, at shut-down.
void CloseResources();

/// The whole lookup. Nothing sends the engine on to its own search.
std::optional<std::string> GetFileDatafromDwn(std::string_view name);

/// The pack's part of the lookup.
std::optional<std::string> ReadResBuf(std::string_view name);

#pragma once

// Each account's hand history, as a file in the writable folder.

#include <string>
#include <string_view>

#include "model/history/History.h"

std::string GetDatafile(int32_t accountId, std::string_view name = "Poker");

/// False when the file could not be written; the old one is then still there.
[[nodiscard]] bool WritePokerHis(int32_t accountId, const HandHistory& history);

/// Appends the file's tables. A damaged file is set aside, and its whole tables become the new file.
void ReadPokerHis(int32_t accountId, HandHistory& out);

void RemovePokerHis(int32_t accountId);

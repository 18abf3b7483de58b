#pragma once

// Helpers for reading a text file line by line.

#include <string>
#include <string_view>

/// Whether the line is empty or a comment.
bool IsInvalidLine(std::string_view line);

/// Drops one line end: up to two trailing line-break characters.
void RemoveLastNR(std::string& text);

/// Whether the text starts with a byte-order mark.
bool HasUTF8Sign(std::string_view text);

/// The text without that mark.
std::string_view RemoveUTF8(std::string_view text);

/// Takes the first line, with its two-character line end, off the text.
std::string GetZnLine(std::string& text);

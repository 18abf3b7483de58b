#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between separators, empty ones included. An empty text has no pieces.
std::vector<std::string> ZunSplitStr(std::string_view text, std::string_view separator);

/// Every piece that stands between a begin marker and the next end marker.
std::vector<std::string> ZunSplitStr(std::string_view text, std::string_view begin, std::string_view end);

// The numbers in the non-empty pieces; with a floor, only those above it.
void ZunSplitStr(std::vector<int>& numbers, std::string_view text, std::string_view separator);
void ZunSplitStr(std::vector<int>& numbers, std::string_view text, std::string_view separator, int floor);
void ZunSplitStr(std::vector<float>& numbers, std::string_view text, std::string_view separator);

/// Replaces every occurrence and says how many there were.
int ZunReplace(std::string& text, std::string_view pattern, std::string_view replacement);
int ZunCalCount(std::string_view text, std::string_view pattern);

/// Only the ASCII letters change.
std::string ToLower(std::string_view text);

/// Without any of `characters` at either end.
std::string_view Trim(std::string_view text, std::string_view characters = " \t");

/// Copies as much as fits into a zero-filled message field. A full field has no terminator.
void ZunMemcpy(std::span<char> field, std::string_view text);

/// Percent-encoding as in RFC 3986.
std::string g_URLEncode(std::string_view text);

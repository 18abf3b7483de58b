#pragma once

#include <string_view>
#include <utility>

/// The number of UTF-8 characters.
int ZunCalcCharCount(std::string_view text);

/// Counts the multi-byte and the ASCII characters apart.
void ZunCalcCharCount(std::string_view text, int& multiByte, int& singleByte);

/// The first `count` characters, and the rest.
std::pair<std::string_view, std::string_view> ZunSplitChar(std::string_view text, int count);

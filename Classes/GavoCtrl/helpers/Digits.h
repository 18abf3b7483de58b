#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Engine.h"

// Numbers drawn with one picture for each character.

/// The number in the pictures' names, as in "ImgNum/N002_7.png".
enum class DigitStyle {
    Royalty = 1,
    Coins = 2,
    Count = 4,  ///< Also places.
    CardCounter = 7,
    Gain = 8,
    Loss = 9,
    Plain = 10,  ///< Times, levels and statistics.
    Share = 11,
    Price = 12,
};

/// Replaces the node's children by the text's pictures, 2 points apart, and sizes the node to them if asked.
void AddNumImg(Node* node, DigitStyle style, std::string_view text, bool resize = true);
/// The same without gaps.
void AddNumImg2(Node* node, DigitStyle style, std::string_view text, bool resize = true);

// New nodes as large as their pictures, anchored at their lower-left corner.

/// Shortened from ten thousand on.
Node* AddNumImg(int64_t value, DigitStyle style);
/// In full, up to ten digits.
Node* AddNumImg2(int64_t value, DigitStyle style);
/// A time such as "05:30".
Node* AddTimeImg(std::string_view time, DigitStyle style);
/// Any text that the style has pictures for, such as "+12".
Node* Digits(std::string_view text, DigitStyle style);
/// "x 3" under an item's picture. Large counts are shortened unless `inFull`.
Node* ItemCount(int64_t count, float digitScale, bool inFull = false);

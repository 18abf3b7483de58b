#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Engine.h"

// Numbers drawn with one picture for each character. The style is the number in the pictures' names,
// "ImgNum/N002_7.png".

/// Replaces the node's children by the text's pictures, 2 points apart, and sizes the node to them if asked.
void AddNumImg(Node* node, int style, std::string_view text, bool resize = true);
/// The same without gaps.
void AddNumImg2(Node* node, int style, std::string_view text, bool resize = true);

// New nodes as large as their pictures, anchored at their lower-left corner.

/// Shortened from ten thousand on.
Node* AddNumImg(int64_t value, int style);
/// In full, up to ten digits.
Node* AddNumImg2(int64_t value, int style);
/// A time such as "05:30".
Node* AddTimeImg(std::string_view time, int style);
/// Any text that the style has pictures for, such as "+12".
Node* Digits(std::string_view text, int style);
/// "x 3" under an item's picture.
Node* ItemCount(int64_t count, float digitScale);

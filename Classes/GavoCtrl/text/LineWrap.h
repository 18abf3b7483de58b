#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "GavoCtrl/text/Markup.h"

using MeasureText = std::function<float(std::string_view text)>;

/// Cuts runs into lines, between any two characters and at every "\n". A line may overhang the width by half the
/// font size, and by the closing punctuation that it ends with, since no line begins with that; no line is empty.
std::vector<TextRuns> NtfToMulLine(const TextRuns& runs, float width, float fontSize, const MeasureText& measure);

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "GavoCtrl/text/Markup.h"

using MeasureText = std::function<float(std::string_view text)>;

/// Cuts runs into lines, between any two characters and at every "\n". A line may overhang the width by half the
/// font size, and no line is empty.
std::vector<TextRuns> NtfToMulLine(const TextRuns& runs, float width, float fontSize, const MeasureText& measure);

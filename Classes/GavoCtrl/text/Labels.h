#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"

/// The font of every label.
constexpr std::string_view Getfont() {
    return "微软雅黑";
}

/// An engine label in the game's font, anchored at its centre. Without a box it is as large as its text.
Label* MakeLabel(std::string_view text, float fontSize, Color ink = {}, Size box = {},
                 HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

/// The size of a label of this text.
Size CalRect(std::string_view text, std::string_view font, float fontSize);

/// An outlined label.
Label* GenTextStroke2(Color ink, Color outline, std::string_view text, float fontSize, float outlineWidth);
/// An outlined text drawn once into a picture, anchored at its lower-left corner. Null for an empty text.
Sprite* GenTextStroke(Color ink, Color outline, std::string_view text, float fontSize, float outlineWidth);

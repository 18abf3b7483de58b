#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"

// Pictures seen through the transparent part of a stencil. Each node's position is the stencil's centre.

/// The picture cut to a circle. An empty file name gives an empty circle.
Node* NtfSetHeadIcon(std::string_view file, Size size);
Node* NtfSetHeadIcon(Sprite* picture, Size size);

/// A light that sweeps across the stencil without a rest.
Node* NtfAddMaskLight(std::string_view stencil, std::string_view light, uint8_t opacity, float seconds);
/// With one second's rest in each round, `delay` of it before the sweep.
Node* NtfAddMaskLight2(std::string_view stencil, std::string_view light, float delay, float seconds);
/// With eight seconds' rest in each round, `delay` of it before the sweep.
Node* NtfAddMaskLight3(std::string_view stencil, std::string_view light, float delay, float seconds);
/// There and back again.
Node* NtfAddMaskLight4(std::string_view stencil, std::string_view light, float seconds);

/// A strip of seven pictures that rolls up past the stencil, resting at each.
Node* NtfAddRollImg(std::string_view stencil, std::string_view strip, float seconds);

/*
 * Turns a control's pressed and enabled flags into a tint and an opacity, and logs a complaint
 * when a required sprite is null.
 */
#pragma once

// What the slider and the switch share.

#include "GavoCtrl/Engine.h"
#include "GavoUtil/Log.h"

constexpr Color ThumbTint(bool pressed) {
    return pressed ? Color{166, 166, 166} : Color{};
}

constexpr uint8_t ControlOpacity(bool enabled) {
    return enabled ? 255 : 128;
}

inline bool RequireSprite(const Sprite* sprite, const char* complaint) {
    if (!sprite) ZunPrint(CZnLogLvl::Error, "%s", complaint);
    return sprite != nullptr;
}

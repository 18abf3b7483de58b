#pragma once

#include "stage/PopupLayer.h"

/// What the two full screens of the friend rooms share.
class RoomScreen : public PopupLayer {
protected:
    RoomScreen() : PopupLayer(0.01f) {}
    /// The ground, and the top bar with its title, whose centre lies `titleBelowTop` under the top, and back button.
    void AddScenery(std::string_view title, float titleBelowTop);
};

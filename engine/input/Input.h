#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Layer;
}

/// Where the host reports touches, in design points, and keys.
namespace engine::input {

void touchDown(int finger, Point location);
void touchMove(int finger, Point location);
void touchUp(int finger, Point location);
/// Ends every touch that is down, as when the window loses the focus.
void cancelTouches();

enum class Key { Back, Menu };
void pressKey(Key key);

/// Layer calls these.
void listenToTouches(Layer& layer, bool listens);
void listenToKeys(Layer& layer, bool listens);

/// Forgets all listeners and touches, at shut-down.
void reset();

}  // namespace engine::input

#pragma once

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches and keys. It starts at the design size, and is placed by its lower-left corner
/// whatever its anchor, which is only the pivot for scaling and starts in the centre.
class Layer : public Node, public TouchListener {
public:
    Layer();

    /// Has the dispatcher offer this layer every touch while it is running, by priority and then by arrival.
    void setTouchEnabled(bool enabled) { input::listenToTouches(*this, enabled); }
    /// Whether a touch that this layer claims is kept from the layers after it. On at first.
    bool swallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    /// Keys are offered to the newest running listener first, until one answers true.
    void setKeysEnabled(bool enabled) { input::listenToKeys(*this, enabled); }
    virtual bool keyPressed(input::Key) { return false; }

private:
    bool swallows_ = true;
};

}  // namespace engine

#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger. All points are in the world.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;
};

/// Something that touches can be offered to: by the dispatcher, or by a parent that routes them itself.
class TouchListener {
public:
    /// True claims the touch: its moves and its end or cancellation then follow.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

    /// Lower priorities are offered a touch first.
    virtual int getTouchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority) { touchPriority_ = priority; }

protected:
    ~TouchListener() = default;

private:
    int touchPriority_ = 0;
};

}  // namespace engine

#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

/// Never destroyed: a program that exits in mid-frame must not run destructors against half-gone globals.
std::vector<Ref<Object>>& frameObjects() {
    static auto& objects = *new std::vector<Ref<Object>>;
    return objects;
}

}  // namespace

std::weak_ptr<void> Object::lifetime() const {
    if (!lifetime_ && !dying_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void Object::keepUntilFrameEnd() {
    if (!dying_) frameObjects().emplace_back(this);
}

void Object::release() {
    if (--references_ > 0 || dying_) return;
    dying_ = true;
    lifetime_.reset();
    delete this;
}

void releaseFrameObjects() {
    // A destructor may hand over further objects.
    while (!frameObjects().empty()) std::exchange(frameObjects(), {});
}

}  // namespace engine

/*
 * Keeps the scene tree and carries placement, running state, clean-up and drawing down through it.
 * A parent owns its children through counted references, while a child points back with a plain
 * pointer that must be cleared on parting. The child list stays sorted by z and arrival, which
 * drawing relies on. Actions and timers are passed to a timeline made on first use.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/actions/Timeline.h"
#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another reference, and would otherwise keep a
    // dangling pointer.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setTurn(float degrees) {
    // The turn is shown as a narrowing of the width: 60 degrees gives a factor of 0.5, and 180
    // gives -1, a mirror image.
    turnFactor_ = std::cos(degrees * std::numbers::pi_v<float> / 180);
}

Transform Node::toParent() const {
    const Point pivot = size_.at(anchor_);
    // With size 100 by 50, a centred anchor and position (10, 10), the pivot lands at (60, 35)
    // when placed by corner, and at (10, 10) otherwise.
    return Transform::placing(pivot, placedByCorner_ ? position_ + pivot : position_, scaleX_ * turnFactor_, scaleY_,
                              rotation_);
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

uint8_t Node::displayedOpacity() const {
    // The climb stops at the first parent that does not cascade. Opacity 128 under a cascading 128
    // gives 64.
    return parent_ && parent_->cascadesOpacity_ ? multiply(opacity_, parent_->displayedOpacity()) : opacity_;
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    // The parent's list may hold the last reference, so this one keeps the node alive between
    // erasing and inserting.
    Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(std::move(self));
}

void Node::insertInOrder(Ref<Node> child) {
    // A change of z leaves the arrival number alone, so a node that returns to its old z also
    // returns to its old place among its equals.
    const auto order = [](const Node* node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

Node* Node::findChild(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::addChild(Node* child, int z, Tag tag) {
    static uint64_t arrivals = 0;
    if (!child) return log::warn("addChild: no node");

    child->removeFromParent(false);
    child->z_ = z;
    child->tag_ = tag.value;
    child->arrival_ = ++arrivals;
    child->parent_ = this;
    insertInOrder(child);
    // Comes last, so that onEnter finds the parent, z and tag already set.
    child->setRunning(running_);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Must precede the erasure, which may drop the last reference while the child is still needed
    // below.
    child->keepUntilFrameEnd();
    std::erase(children_, child);
    detach(*child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (Node* child : std::exchange(children_, {})) {
        child->keepUntilFrameEnd();
        // An onExit hook may already have moved a later child to another parent, and that child
        // must then be left alone.
        if (child->parent_ == this) detach(*child, cleanup);
    }
}

void Node::detach(Node& child, bool cleanup) {
    child.setRunning(false);
    if (cleanup) child.cleanUp();
    // The child's onExit may have given it a new parent, which must not be cleared.
    if (child.parent_ == this) child.parent_ = nullptr;
}

void Node::removeChildByTag(Tag tag, bool cleanup) {
    if (Node* child = findChild(tag.value)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setRunning(bool running) {
    // An unchanged state ends here, so the hooks run only on a real change.
    if (std::exchange(running_, running) == running) return;
    running ? onEnter() : onExit();
    // The hooks may rearrange the family, or even take this node out again.
    for (Node* child : children()) {
        // Passes on the current state rather than the argument, since a hook may have changed it
        // again.
        if (child->parent_ == this) child->setRunning(running_);
    }
}

void setRootRunning(Node& root, bool running) {
    root.setRunning(running);
    if (!running) root.cleanUp();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanUp();
}

Timeline& Node::timeline() {
    // The stopping functions test the pointer instead of calling this, so they never create a
    // timeline just to stop nothing.
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    return *timeline_;
}

void Node::runAction(Action action, Tag tag) {
    timeline().run(std::move(action), tag.value);
}

void Node::after(float seconds, Callback<void()> callback, Tag tag) {
    runAction(act::sequence({act::delay(seconds), act::call([callback = std::move(callback)] { callback(); })}), tag);
}

void Node::stopAction(Tag tag) {
    if (timeline_) timeline_->stop(tag.value);
}

void Node::stopAllActions() {
    if (timeline_) timeline_->stopAll();
}

bool Node::hasActions() const {
    return timeline_ && timeline_->hasActions();
}

void Node::startTimer(std::string key, Callback<void(float)> callback, float seconds, bool repeats) {
    timeline().startTimer(std::move(key), std::move(callback), seconds, repeats);
}

void Node::stopTimer(const std::string& key) {
    if (timeline_) timeline_->stopTimer(key);
}

void Node::unscheduleAll() {
    if (timeline_) timeline_->stopAllTimers();
}

void Node::startAnimating() {
    timeline().startAnimating();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform world = parentToWorld * toParent();

    // Declared outside the block so that the scope lasts until the children have been drawn too.
    std::optional<Renderer::Scope> clip;
    if (clips_) {
        clip.emplace(renderer);
        if (!renderer.clipTo(world.apply(Rect({}, size_)))) return;
    }
    // One iterator serves both loops: the sorted list puts negative z first, so z of -1, 0 and 2
    // draws the first child, this node, then the other two. The list is walked without a copy, so
    // drawing must not add or remove children.
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->visit(renderer, world);
    draw(renderer, world);
    for (; next != children_.end(); ++next) (*next)->visit(renderer, world);
}

void Node::redrawOnTop(Renderer& renderer) {
    // Starts from the parent's transform because visit() applies this node's own.
    visit(renderer, parent_ ? parent_->toWorld() : Transform());
}

}  // namespace engine

#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Renderer;
class Timeline;

/// A child's tag: a number, or a value of any enum.
struct Tag {
    template <class T, class = std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>>
    constexpr Tag(T number) : value(static_cast<int>(number)) {}
    int value;
};

inline constexpr int kNoTag = -1;

/// An element of the scene graph. It draws nothing itself; it places, owns and animates its children.
class Node : public Object {
public:
    Node();
    ~Node() override;

    /// The second phase of creation, in which a node builds its children. See engine::create.
    virtual bool init() { return true; }

    // Place. The position is that of the anchor, in the parent's space; the anchor is in fractions of the size.

    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// Whether the position is the lower-left corner and the anchor only the pivot, as for every Layer.
    bool isPlacedByCorner() const { return placedByCorner_; }
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    /// The size before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float x, float y) { scaleX_ = x, scaleY_ = y; }
    void setScaleX(float scale) { scaleX_ = scale; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees around the upright axis through the anchor; see act::cameraTurn.
    void setTurn(float degrees);

    Transform toParent() const;
    Transform toWorld() const;
    Point worldToLocal(Point world) const { return toWorld().inverse().apply(world); }
    Point localToWorld(Point local) const { return toWorld().apply(local); }
    /// A world point in the space in which this node is placed.
    Point worldToParent(Point world) const { return parent_ ? parent_->worldToLocal(world) : world; }
    /// The scaled and turned rectangle, in the parent's space and in the world.
    Rect bounds() const { return toParent().apply(Rect({}, size_)); }
    Rect worldBounds() const { return toWorld().apply(Rect({}, size_)); }
    /// The rectangle in the parent's space as it would be without scale and rotation.
    Rect unscaledBounds() const { return {placedByCorner_ ? position_ : position_ - size_.at(anchor_), size_}; }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    /// Whether colour and opacity mean anything to this kind of node.
    virtual bool hasColor() const { return false; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// A node's opacity reaches its children only when it cascades it.
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    uint8_t displayedOpacity() const;

    // Family. Children draw by z, then by arrival; a negative z draws behind the parent.

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag.value; }
    /// A number for the owner's own use.
    int64_t userValue() const { return userValue_; }
    void setUserValue(int64_t value) { userValue_ = value; }

    Node* parent() const { return parent_; }
    /// A copy, in drawing order: it stays valid for the frame, whatever is added or removed meanwhile.
    std::vector<Node*> children() const { return {children_.begin(), children_.end()}; }
    size_t childCount() const { return children_.size(); }
    /// The first child with the tag, or null; also null when that child is not a T.
    template <class T = Node>
    T* child(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag.value));
    }

    /// A node that has another parent is taken from it, and keeps its actions and timers.
    virtual void addChild(Node* child, int z, Tag tag);
    void addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

    /// A removed node lives to the end of the frame. Clean-up cancels its and its descendants' actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeChildByTag(Tag tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    /// Whether the node is part of the running scene. Actions and timers wait while it is not.
    bool isRunning() const { return running_; }

    // Actions.

    void runAction(Action action, Tag tag = kNoTag);
    /// An action that waits and then calls; it dies with this node, so the function may capture `this`.
    void after(float seconds, Callback<void()> callback, Tag tag = kNoTag);
    void stopAction(Tag tag);
    void stopAllActions();
    bool hasActions() const;

    // Timers. A timer is known by its member function, which takes the seconds since its last call, or nothing.

    /// Calls the member every `interval` seconds; 0 is every frame. A running timer only gets the new interval.
    template <class Self, class Member>
    void schedule(Member Self::*member, float interval = 0) {
        startTimer(timerKey(member), {static_cast<Self*>(this), member}, interval, true);
    }
    /// Calls the member once. A pending call starts its wait again.
    template <class Self, class Member>
    void scheduleOnce(Member Self::*member, float delay) {
        startTimer(timerKey(member), {static_cast<Self*>(this), member}, delay, false);
    }
    template <class Self, class Member>
    void unschedule(Member Self::*member) {
        stopTimer(timerKey(member));
    }
    void unscheduleAll();

    // Drawing.

    /// Draws the node and its children if it is visible. `parentToWorld` is the parent's toWorld().
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the node once more, where it stands, over whatever has been drawn so far.
    void redrawOnTop(Renderer& renderer);
    /// Confines the node's drawing, and its children's, to its rectangle. An inner clip replaces an outer one.
    void setClipsToBounds(bool clips) { clips_ = clips; }
    bool clipsToBounds() const { return clips_; }

protected:
    /// Called when the node joins and leaves the running scene. The base does nothing, and need not be called.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node itself, between its children of negative z and the others.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    /// Called every frame for a node that has asked for it with startAnimating. Clean-up does not end this.
    virtual void animate(float /*seconds*/) {}
    void startAnimating();

private:
    friend class Timeline;
    friend void setRootRunning(Node& root, bool running);

    template <class Pointer>
    static std::string timerKey(Pointer member) {
        std::string key(sizeof member, '\0');
        std::memcpy(key.data(), &member, sizeof member);
        return key;
    }
    void startTimer(std::string key, Callback<void(float)> callback, float seconds, bool repeats);
    void stopTimer(const std::string& key);
    Timeline& timeline();

    Node* findChild(int tag) const;
    void insertInOrder(Ref<Node> child);
    void detach(Node& child, bool cleanup);
    void setRunning(bool running);
    void cleanUp();

    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float turnFactor_ = 1;
    int z_ = 0;
    int tag_ = kNoTag;
    int64_t userValue_ = 0;
    uint64_t arrival_ = 0;
    Color color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool placedByCorner_ = false;
    bool clips_ = false;
    bool cascadesOpacity_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Timeline> timeline_;
};

/// Starts or ends the life of a scene's root. The frame loop calls it.
void setRootRunning(Node& root, bool running);

/// Constructs a node and runs its init(); null when that fails. See engine::make for how long it lives.
template <class T = Node, class... Args>
T* create(Args&&... args) {
    T* node = make<T>(std::forward<Args>(args)...);
    return static_cast<Node*>(node)->init() ? node : nullptr;
}

}  // namespace engine

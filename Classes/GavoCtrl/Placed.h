#pragma once

#include <string_view>

#include "GavoCtrl/Colors.h"
#include "GavoCtrl/Engine.h"
#include "GavoUtil/Sound.h"

/// A node that has just been added, and is described further in the same line:
///
///     Sprite* title = Add(Picture("ImgTxt/title.png")).At(568, 520).Z(10).Tag(kTitle);
template <class T>
class Placed {
    using Coordinate = engine::Coordinate;

public:
    explicit Placed(T* node) : node_(node) {}

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    operator T*() const { return node_; }
    operator Weak<T>() const { return node_; }

    // Place.

    /// The node's own position: a picture's centre, but the lower-left corner of a layer, button or plain node.
    Placed At(Point position) { return node_->setPosition(position), *this; }
    Placed At(Coordinate x, Coordinate y) { return At(Point(x, y)); }
    /// Puts that point of the node, such as anchor::kTop, at the position. Right for layers and buttons too.
    Placed At(Point position, Point point) {
        if (node_->isPlacedByCorner()) return At(position - node_->size().at(point));
        return Anchor(point).At(position);
    }
    Placed At(Coordinate x, Coordinate y, Point point) { return At(Point(x, y), point); }
    Placed CenterAt(Coordinate x, Coordinate y) { return At(x, y, anchor::kCenter); }
    Placed CornerAt(Coordinate x, Coordinate y) { return At(x, y, anchor::kLowerLeft); }
    /// In the middle of the parent, or that far from it.
    Placed Centered(Point offset = {}) { return At(node_->parent()->size().center() + offset, anchor::kCenter); }
    Placed Anchor(Point point) { return node_->setAnchor(point), *this; }
    Placed Z(int z) { return node_->setZ(z), *this; }

    // Identity.

    Placed Tag(engine::Tag tag) { return node_->setTag(tag), *this; }
    Placed UserValue(int64_t value) { return node_->setUserValue(value), *this; }

    // Look.

    Placed Scale(float scale) { return node_->setScale(scale), *this; }
    Placed Scale(float x, float y) { return node_->setScale(x, y), *this; }
    /// Scales the node so that it fills the size.
    Placed Stretch(Size size) {
        if (node_->width() <= 0 || node_->height() <= 0) return *this;
        return Scale(size.width / node_->width(), size.height / node_->height());
    }
    Placed Rotate(float degrees) { return node_->setRotation(degrees), *this; }
    Placed FlipX(bool flipped = true) { return node_->setFlipX(flipped), *this; }
    Placed FlipY(bool flipped = true) { return node_->setFlipY(flipped), *this; }
    Placed Opacity(uint8_t opacity) { return node_->setOpacity(opacity), *this; }
    Placed Tint(Color tint) { return node_->setColor(tint), *this; }
    Placed Visible(bool visible) { return node_->setVisible(visible), *this; }
    Placed Hidden() { return Visible(false); }
    Placed Run(Action action) { return node_->runAction(std::move(action)), *this; }

    // Buttons and cells.

    /// Plays the click sound and then calls the handler.
    template <class Widget = T>
    Placed OnClick(typename Widget::Handler handler) {
        return OnTap(AfterSound(NtfPlayDefBtnSnd, std::move(handler)));
    }
    /// Plays the close sound and then calls the handler.
    template <class Widget = T>
    Placed OnClose(typename Widget::Handler handler) {
        return OnTap(AfterSound(NtfPlayClose, std::move(handler)));
    }
    /// Calls the handler without a sound.
    template <class Widget = T>
    Placed OnTap(typename Widget::Handler handler) {
        return node_->AttachHandler(std::move(handler)), *this;
    }
    Placed Enabled(bool enabled) { return node_->SetEnable(enabled), *this; }
    /// Of overlapping controls, the one with the lower priority gets the touch.
    Placed Priority(int priority) { return node_->setTouchPriority(priority), *this; }
    /// The button grows while it is pressed.
    Placed Grows() { return node_->SetGrowsOnPress(true), *this; }
    /// The button's outlined label.
    Placed Caption(std::string_view text, float fontSize = 24, Color outline = color::kOutline) {
        return node_->AddStrokeLabelW(text, fontSize, 2, color::kWhite, outline), *this;
    }
    /// The button's label without an outline.
    Placed PlainCaption(std::string_view text, float fontSize = 24, Color ink = color::kWhite) {
        return node_->AddTxtLabelW(text, fontSize, ink), *this;
    }

private:
    template <class Sound, class Handler>
    static Handler AfterSound(Sound play, Handler handler) {
        return [play, handler = std::move(handler)](auto* widget) {
            play();
            handler(widget);
        };
    }

    T* node_;
};

/// Describes a node without giving it a parent.
template <class T>
Placed<T> Describe(T* node) {
    return Placed<T>(node);
}

/// Adds a node to any parent. Inside a layer's own code, Add(node) says the same.
template <class T>
Placed<T> AddTo(Node* parent, T* node) {
    parent->addChild(node);
    return Placed<T>(node);
}

/// Adds a node under a tag, in place of the child that had the tag.
template <class T>
Placed<T> ReplaceIn(Node* parent, engine::Tag tag, T* node) {
    parent->removeChildByTag(tag);
    return AddTo(parent, node).Tag(tag);
}

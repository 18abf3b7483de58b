#include "GavoCtrl/helpers/HitTest.h"

#include "GavoCtrl/GavoLayer.h"

bool IsClickedArea(const Node* node, Point point) {
    return IsClickedArea3(node, point) && node->isVisible();
}

bool IsClickedArea2(const Node* node, Point point) {
    if (!node || !node->isVisible()) return false;
    const Size size(node->width() * node->scaleX(), node->height() * node->scaleY());
    const Point corner = node->isPlacedByCorner() ? node->position() : node->position() - size.at(node->anchor());
    return Rect(corner, size).contains(point);
}

bool IsClickedArea3(const Node* node, Point point) {
    return node && node->unscaledBounds().contains(point);
}

bool IsTouchOn(const Node* node, const Touch& touch) {
    return node && IsClickedArea(node, node->worldToParent(touch.location));
}

CZunLayer* ZunTouchHit(const Node* node, const Touch& touch) {
    for (Node* child : node->children()) {
        auto* layer = dynamic_cast<CZunLayer*>(child);
        if (IsTouchOn(layer, touch)) return layer;
    }
    return nullptr;
}

engine::TouchListener* ZunTouchHit2(const Node* node, const Touch& touch) {
    for (Node* child : node->children()) {
        if (IsTouchOn(child, touch)) return dynamic_cast<engine::TouchListener*>(child);
    }
    return nullptr;
}

engine::TouchListener* ZunTouchHit2(const Node* node, const Touch& touch, int firstTag, int lastTag) {
    for (Node* child : node->children()) {
        const bool inRange = child->tag() >= firstTag && child->tag() <= lastTag;
        if (inRange && IsTouchOn(child, touch)) return dynamic_cast<engine::TouchListener*>(child);
    }
    return nullptr;
}

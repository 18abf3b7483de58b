#pragma once

#include "GavoCtrl/Engine.h"

class CZunLayer;

// Points are in the space of the node's parent.

/// Whether the point lies in the node's unscaled rectangle. False for a null or hidden node.
bool IsClickedArea(const Node* node, Point point);
/// As IsClickedArea, with the rectangle scaled.
bool IsClickedArea2(const Node* node, Point point);
/// As IsClickedArea, for a hidden node too.
bool IsClickedArea3(const Node* node, Point point);

/// IsClickedArea for a touch.
bool IsTouchOn(const Node* node, const Touch& touch);

/// The first child layer under the touch, or null.
CZunLayer* ZunTouchHit(const Node* node, const Touch& touch);
/// The first child under the touch, if it takes touches.
engine::TouchListener* ZunTouchHit2(const Node* node, const Touch& touch);
/// The same among the children with the tags from first to last.
engine::TouchListener* ZunTouchHit2(const Node* node, const Touch& touch, int firstTag, int lastTag);

constexpr Rect ZunRectUnion(const Rect& a, const Rect& b) {
    return a.united(b);
}

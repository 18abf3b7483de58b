#pragma once

#include "GavoCtrl/Engine.h"

/// Scales a node down, keeping its shape, until it is no wider than `width`. For texts that come from outside.
inline void ShrinkToWidth(Node* node, float width) {
    if (node->width() * node->scaleX() > width) node->setScale(width / node->width());
}

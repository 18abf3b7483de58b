#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace drive {

/// The centres of the visible, enabled, uncovered buttons below `root` at which a touch goes to something else.
/// Touches are routed by priority and never by what is drawn on top, so the two can easily disagree.
std::vector<engine::Point> UnreachableButtons(const engine::Node* root);

}  // namespace drive

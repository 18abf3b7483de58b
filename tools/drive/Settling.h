#pragma once

// Settling steps: what a player waits for before the next touch, so that a step does not hang on an animation's length.

#include <algorithm>
#include <map>

#include "GavoCtrl/scroll/ScrollArea.h"
#include "screens/table/cards/CardSlot.h"
#include "stage/prompts/Wait.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"

namespace drive {

/// Whether a busy indicator shows, over the whole stage or over one panel.
inline bool ShowsBusyIndicator() {
    return !Visible<CZnWaitND>().empty();
}

/// Whether neither the node nor anything on it runs an action: what moves, fades or waits to appear has done so.
inline bool IsStill(const engine::Node& node) {
    if (node.hasActions()) return false;
    return std::ranges::all_of(node.children(), [](const engine::Node* child) { return IsStill(*child); });
}

/// Whether every card that shows has landed where it was put or sent back to.
inline bool CardsAreStill() {
    return std::ranges::all_of(Visible<CZunCardNd>(), [](const CZunCardNd* card) { return IsStill(*card); });
}

/// Runs frames until every visible list and pager has come to rest: none slides, and none moved over the last frame.
/// `pace` as for Driver::AwaitAtPace.
inline void AwaitScrollingStopped(Driver& game, float pace) {
    std::map<const ScrollArea*, engine::Point> last;
    game.AwaitAtPace(
        [&last] {
            std::map<const ScrollArea*, engine::Point> now;
            bool sliding = false;
            for (const ScrollArea* area : Visible<ScrollArea>()) {
                now.emplace(area, area->GetContainerPos());
                sliding = sliding || area->IsSliding();
            }
            return !sliding && std::exchange(last, now) == now;
        },
        pace);
}

}  // namespace drive

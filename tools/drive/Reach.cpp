#include "tools/drive/Reach.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Tab.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "stage/prompts/Wait.h"
#include "tools/drive/Sight.h"

namespace drive {
namespace {

bool IsWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

bool IsClippedAway(const Node* node, Point point) {
    for (; node; node = node->parent()) {
        if (node->clipsToBounds() && !node->worldBounds().contains(point)) return true;
    }
    return !Rect({}, kDesignSize).contains(point);
}

/// A picture covers a button when it dims it or is part of another panel. Ornaments of its own panels do not.
bool Covers(const Node& node, const CZunButton& button, Point centre) {
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    if (!picture || !picture->texture() || !node.worldBounds().contains(centre) || IsClippedAway(&node, centre))
        return false;
    const Node* panel = &node;
    while (panel && !dynamic_cast<const Layer*>(panel)) panel = panel->parent();
    return !IsWithin(&node, &button) && (picture->texture()->name() == kDimPicture || !IsWithin(&button, panel));
}

/// Touches the button in a copy of the process, so that whatever else the touch sets off is thrown away.
bool TouchReaches(CZunButton& button, int tries = 3) {
    const pid_t copy = fork();
    if (copy == 0) {
        alarm(5);
        close_range(STDERR_FILENO + 1, ~0u, 0);
        engine::input::touchDown(0, button.worldBounds().center());
        _exit(button.IsPressed() ? 0 : 1);
    }
    int status = 1;
    if (copy < 0 || waitpid(copy, &status, 0) != copy) return false;
    // The copy has only this thread, and hangs if another held a lock at that moment.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM && tries > 1) return TouchReaches(button, tries - 1);
    return status == 0;
}

}  // namespace

std::vector<Point> UnreachableButtons(const Node* root) {
    std::vector<Point> unreachable;
    if (!Visible<CZnWaitND>().empty()) return unreachable;

    const std::vector<Node*> nodes = VisibleNodes();
    for (auto at = nodes.begin(); at != nodes.end(); ++at) {
        auto* button = dynamic_cast<CZunButton*>(*at);
        if (!button || !button->IsEnable() || !IsWithin(button, root)) continue;
        // A tab bar ignores its chosen tab.
        if (button->IsSelected() && dynamic_cast<CZunTab*>(button->parent())) continue;
        const Point centre = button->worldBounds().center();
        const bool covered =
            std::any_of(at + 1, nodes.end(), [&](const Node* later) { return Covers(*later, *button, centre); });
        if (!covered && !IsClippedAway(button, centre) && !TouchReaches(*button)) unreachable.push_back(centre);
    }
    return unreachable;
}

}  // namespace drive

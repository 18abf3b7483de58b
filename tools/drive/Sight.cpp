/*
 * Works out what a player could see by walking the scene and then the overlay in drawing order.
 * The resulting list runs from back to front, and a node that hides the whole screen discards what
 * was collected before it. The text and picture lookups rely on that order: a later match lies
 * nearer the front, and neighbouring labels are compared or joined.
 */
#include "tools/drive/Sight.h"

#include "engine/Engine.h"
#include "engine/animation/Skeleton.h"

namespace drive {
namespace {

using engine::Node;
using engine::Rect;

constexpr Rect kScreen({}, engine::kDesignSize);

// Only an opaque texture at full opacity hides what lies behind it. Testing two opposite corners,
// each one point inside the screen, allows for rounding; the clip must span them as well, or only
// part of the picture is drawn.
bool CoversScreen(const Node& node, const Rect& area, const Rect& clip) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto spans = [](const Rect& rect) {
        return rect.contains({1, 1}) && rect.contains({kScreen.right() - 1, kScreen.top() - 1});
    };
    return sprite && sprite->texture() && sprite->texture()->isOpaque() && node.displayedOpacity() == 255 &&
           spans(area) && spans(clip);
}

/// Merely touching an edge, as a panel does that waits just outside the window, is not being seen.
bool Overlaps(const Rect& area, const Rect& clip) {
    // The clip shrinks by half a point on each side: one from 0 to 100 becomes 0.5 to 99.5, so a
    // panel that starts at 100 stays out.
    return area.intersects({clip.left() + 0.5f, clip.bottom() + 0.5f, clip.size.width - 1, clip.size.height - 1});
}

// The clip is passed by value, so a node that clips narrows it for its own subtree and not for its
// siblings.
void Collect(Node& node, const engine::Transform& parentToWorld, Rect clip, std::vector<Node*>& seen) {
    if (!node.isVisible()) return;
    const engine::Transform toWorld = parentToWorld * node.toParent();
    const Rect area = toWorld.apply(Rect({}, node.size()));
    if (node.clipsToBounds()) clip = area;

    const std::vector<Node*> children = node.children();
    auto next = children.begin();
    // Children with a negative z are drawn behind their parent, so they come first and are
    // discarded too if the parent covers the screen. This relies on the children being sorted by
    // z.
    for (; next != children.end() && (*next)->z() < 0; ++next) Collect(**next, toWorld, clip, seen);
    if (CoversScreen(node, area, clip)) seen.clear();
    // A fully faded node is left out itself, but its children are still visited.
    const bool faded = node.hasColor() && node.displayedOpacity() == 0;
    if (!faded && Overlaps(area, clip) && Overlaps(area, kScreen)) seen.push_back(&node);
    for (; next != children.end(); ++next) Collect(**next, toWorld, clip, seen);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::vector<Node*> VisibleNodes() {
    std::vector<Node*> seen;
    for (Node* root : {engine::scene(), engine::overlay()}) {
        if (root) Collect(*root, {}, kScreen, seen);
    }
    return seen;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const engine::Label* last = nullptr;
    for (const engine::Label* label : Visible<engine::Label>()) {
        // A label over its own shadow shows the same text twice; the second is dropped if its
        // centre lies within the first. Equal texts in separate places are both kept.
        const bool overShadow = last && last->shownText() == label->shownText() &&
                                last->worldBounds().contains(label->worldBounds().center());
        if (!overShadow && !label->shownText().empty()) texts.push_back(label->shownText());
        last = label;
    }
    return texts;
}

bool Shows(std::string_view text) {
    // Joined without separators, so a text split over successive labels is found: "Coins " and
    // "50" together match "Coins 50".
    std::string everything;
    for (const std::string& each : Texts()) everything += each;
    return Contains(everything, text);
}

engine::Label* FindLabel(std::string_view text) {
    engine::Label* exact = nullptr;
    engine::Label* containing = nullptr;
    for (engine::Label* label : Visible<engine::Label>()) {
        // Later labels overwrite earlier ones, so the topmost match wins; an exact match beats a
        // partial one even when it lies further back.
        if (label->shownText() == text) exact = label;
        if (Contains(label->shownText(), text)) containing = label;
    }
    return exact ? exact : containing;
}

std::vector<engine::Sprite*> FindPictures(std::string_view name) {
    std::vector<engine::Sprite*> sprites = Visible<engine::Sprite>();
    std::erase_if(sprites, [name](const auto* sprite) {
        return !sprite->texture() || !Contains(sprite->texture()->name(), name);
    });
    return sprites;
}

bool ShowsAnimation(std::string_view name) {
    return std::ranges::any_of(Visible<engine::Skeleton>(),
                               [name](const auto* each) { return Contains(each->file(), name); });
}

}  // namespace drive

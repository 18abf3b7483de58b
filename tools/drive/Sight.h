#pragma once

// What a player can see of the scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace drive {

/// The nodes in drawing order, without those that are hidden, wholly transparent, outside the window or their clip,
/// or behind an opaque full-screen picture.
std::vector<engine::Node*> VisibleNodes();

template <class T>
std::vector<T*> Visible() {
    std::vector<T*> found;
    for (engine::Node* node : VisibleNodes()) {
        if (auto* wanted = dynamic_cast<T*>(node)) found.push_back(wanted);
    }
    return found;
}

/// The visible T that is drawn last, or null.
template <class T>
T* Topmost() {
    const std::vector<T*> found = Visible<T>();
    return found.empty() ? nullptr : found.back();
}

/// The visible labels' texts. A text's shadow does not count.
std::vector<std::string> Texts();

/// Whether the text can be read, also across the labels into which colours and wrapping cut it.
bool Shows(std::string_view text);

/// The topmost label that is exactly the text, or else the topmost that contains it.
engine::Label* FindLabel(std::string_view text);

/// The visible sprites whose file name contains `name`, in drawing order.
std::vector<engine::Sprite*> FindPictures(std::string_view name);
inline bool ShowsPicture(std::string_view name) {
    return !FindPictures(name).empty();
}

/// Whether a skeletal animation whose file name contains `name` is visible.
bool ShowsAnimation(std::string_view name);

}  // namespace drive

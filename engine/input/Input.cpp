/*
 * Routes each finger's touch from its first contact to its end, and hands key presses to listening
 * layers. A new touch is offered to the running touch listeners, and those that claim it are
 * stored under the finger's number, so later events go to them alone. Listeners and claimants are
 * held weakly, and each dispatch walks a list of strong references taken beforehand.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine::input {
namespace {

using Listeners = std::vector<Weak<Layer>>;

struct Gesture {
    Touch touch;
    Listeners claimants;
};

Listeners touchListeners;
Listeners keyListeners;
std::map<int, Gesture> gestures;

void enrol(Listeners& listeners, Layer& layer, bool listens) {
    // Dropping the layer's own entry first prevents duplicates, and enabling it again moves it to
    // the end, as the newest arrival.
    std::erase_if(listeners, [&](const Weak<Layer>& each) { return !each || each == &layer; });
    if (listens) listeners.emplace_back(&layer);
}

/// A copy, since handlers add and remove listeners.
std::vector<Ref<Layer>> living(const Listeners& listeners) {
    std::vector<Ref<Layer>> layers;
    for (Layer* layer : listeners) {
        if (layer) layers.emplace_back(layer);
    }
    return layers;
}

void tellClaimants(const Gesture& gesture, void (TouchListener::*handler)(const Touch&)) {
    // Copied because a handler may end this gesture and destroy the map entry that the reference
    // points into.
    const Touch touch = gesture.touch;
    for (Layer* layer : living(gesture.claimants)) {
        if (layer->isRunning()) (layer->*handler)(touch);
    }
}

void finish(int finger, void (TouchListener::*handler)(const Touch&)) {
    // Taking the gesture out before any handler runs means that a handler which cancels touches
    // cannot end it twice.
    if (const auto ended = gestures.extract(finger)) tellClaimants(ended.mapped(), handler);
}

/// Notes a finger's new place; null for one that is not down.
Gesture* track(int finger, Point location) {
    const auto found = gestures.find(finger);
    if (found == gestures.end()) return nullptr;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);
    return &found->second;
}

}  // namespace

void touchDown(int finger, Point location) {
    // A finger reported down twice without an up has its earlier gesture cancelled first.
    finish(finger, &TouchListener::touchCancelled);

    Gesture gesture{{finger, location, location, location}, {}};
    auto layers = living(touchListeners);
    // Stable, so equal priorities keep arrival order: A, B, C with priorities 0, -1, 0 are asked
    // as B, A, C.
    std::ranges::stable_sort(layers, {}, [](const Layer* layer) { return layer->getTouchPriority(); });
    for (Layer* layer : layers) {
        if (!layer->isRunning() || !layer->touchBegan(gesture.touch)) continue;
        gesture.claimants.emplace_back(layer);
        if (layer->swallowsTouches()) break;
    }
    gestures[finger] = std::move(gesture);
}

void touchMove(int finger, Point location) {
    if (const Gesture* gesture = track(finger, location)) tellClaimants(*gesture, &TouchListener::touchMoved);
}

void touchUp(int finger, Point location) {
    if (track(finger, location)) finish(finger, &TouchListener::touchEnded);
}

void cancelTouches() {
    while (!gestures.empty()) finish(gestures.begin()->first, &TouchListener::touchCancelled);
}

void pressKey(Key key) {
    auto layers = living(keyListeners);
    std::ranges::reverse(layers);
    for (Layer* layer : layers) {
        if (layer->isRunning() && layer->keyPressed(key)) return;
    }
}

void listenToTouches(Layer& layer, bool listens) {
    enrol(touchListeners, layer, listens);
}

void listenToKeys(Layer& layer, bool listens) {
    enrol(keyListeners, layer, listens);
}

void reset() {
    touchListeners.clear();
    keyListeners.clear();
    gestures.clear();
}

}  // namespace engine::input

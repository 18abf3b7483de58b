#include "GavoCtrl/helpers/Motion.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr uint8_t kTransparent = 0;
constexpr uint8_t kOpaque = 255;
constexpr float kRestAfterShake = 1.5f;

template <class Function>
void ForSubtree(Node* node, const Function& function) {
    if (!node) return;
    function(*node);
    for (Node* child : node->children()) ForSubtree(child, function);
}

void FadeSubtree(Node* root, std::optional<uint8_t> from, const Action& fade) {
    ForSubtree(root, [&](Node& node) {
        if (!node.hasColor()) return;
        if (from) node.setOpacity(*from);
        node.runAction(fade);
    });
}

void Run(Node* node, Action action) {
    if (node) node->runAction(std::move(action));
}

Action SidewaysShake() {
    return act::sequence(
        {act::delay(0.5f), act::moveBy(0.02f, {20, 0}), act::moveBy(0.02f, {-40, 0}), act::moveBy(0.02f, {20, 0})});
}

/// Puts a node back when its shake is dropped, be it ended or stopped.
struct RestingPlace {
    explicit RestingPlace(Node& shaken) : node(&shaken), position(shaken.position()) {}
    ~RestingPlace() {
        if (node) node->setPosition(position);
    }

    Weak<Node> node;
    Point position;
};

}  // namespace

void StopAllAction(Node* node) {
    ForSubtree(node, [](Node& each) { each.stopAllActions(); });
}

void NtfSetOpacity(Node* node, uint8_t opacity) {
    ForSubtree(node, [opacity](Node& each) {
        if (!each.hasColor()) return;
        each.stopAllActions();
        each.setOpacity(opacity);
    });
}

void NtfRunFadeIn(Node* node, float seconds) {
    FadeSubtree(node, kTransparent, act::fadeIn(seconds));
}

void NtfRunFadeIn2(Node* node, float delay, float seconds) {
    FadeSubtree(node, kTransparent, act::sequence({act::delay(delay), act::fadeIn(seconds)}));
}

void NtfRunFadeOut(Node* node, float seconds) {
    FadeSubtree(node, kOpaque, act::fadeOut(seconds));
}

void NtfRunFadeOut2(Node* node, float delay, float seconds) {
    FadeSubtree(node, kOpaque, act::sequence({act::delay(delay), act::fadeOut(seconds)}));
}

void NtfRunFadeOut3(Node* node, float delay, float seconds) {
    FadeSubtree(node, std::nullopt, act::sequence({act::delay(delay), act::fadeOut(seconds)}));
}

void FadeAway(Node* node, float delay, float seconds) {
    NtfRunFadeOut2(node, delay, seconds);
    AddRemoveAction(node, delay + seconds);
}

void NtfRunFadeOutIn(Node* node, float seconds) {
    FadeSubtree(node, kOpaque, act::forever({act::fadeOut(seconds), act::fadeIn(seconds)}));
}

void NtfRunFadeOutIn2(Node* node, float delay, float seconds) {
    FadeSubtree(node, kOpaque,
                act::forever({act::delay(delay), act::fadeOut(seconds), act::fadeIn(seconds), act::delay(1 - delay)}));
}

void NtfRunDelayfunc(Node* node, float seconds, Callback<void(Node*)> callback) {
    Run(node, act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void AddRemoveAction(Node* node, float seconds) {
    if (node) node->runAction(act::sequence({act::delay(seconds), act::remove()}));
}

void NtfRunScaleAction(Node* node, float seconds, float scale) {
    Run(node, act::scaleTo(seconds, scale));
}

void NtfRepeatScale(Node* node, float seconds1, float scale1, float seconds2, float scale2) {
    Run(node, act::forever({act::scaleTo(seconds1, scale1), act::scaleTo(seconds2, scale2)}));
}

void NtfRepeatAction(Node* node, float seconds1, float scale1, float seconds2, float scale2) {
    Run(node, act::forever({act::scaleTo(seconds1, scale1), act::scaleTo(seconds2, scale2), SidewaysShake(),
                            act::delay(kRestAfterShake)}));
}

void NtfRunShakeA(Node* node) {
    Run(node, act::forever({SidewaysShake(), act::delay(kRestAfterShake)}));
}

void NtfRunShakeB(Node* node) {
    Run(node, SidewaysShake());
}

Action AddFideOutInImg(float delay) {
    return act::forever(
        {act::delay(delay + 1.5f), act::fadeIn(2.8f), act::delay(0.2f), act::fadeOut(2), act::delay(4.5f - delay)});
}

float fgRangeRand(float from, float to) {
    return from + (to - from) * static_cast<float>(static_cast<double>(lrand48()) * 0x1p-31);
}

Action ShakeAction::actionWithDuration(float seconds, float strengthX, float strengthY) {
    return act::timed(seconds, [=](Node& node) -> act::Progress {
        return [=, &node, rest = std::make_shared<RestingPlace>(node)](float progress) {
            const Point jitter(fgRangeRand(-strengthX, strengthX), fgRangeRand(-strengthY, strengthY));
            node.setPosition(progress < 1 ? rest->position + jitter : rest->position);
        };
    });
}

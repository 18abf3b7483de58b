#include "GavoCtrl/helpers/Masks.h"

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "engine/scene/MaskNode.h"

using engine::MaskNode;

namespace {

constexpr int kContentTag = 100;
constexpr float kEdgeInset = 20;

MaskNode* Masked(std::string_view stencil, Sprite* content, float threshold) {
    auto* mask = engine::create<MaskNode>(Picture(stencil));
    mask->setInverted(true);
    mask->setAlphaThreshold(threshold);
    if (content) mask->addChild(content, -1, kContentTag);
    return mask;
}

/// A light in its mask, with the places between which it moves.
struct Sweep {
    Sweep(std::string_view stencilFile, std::string_view lightFile, float threshold = 0)
        : light(Picture(lightFile)),
          mask(Masked(stencilFile, light, threshold)),
          touchingRight((mask->stencil()->width() - light->width()) / 2, 0),
          nearRight(mask->stencil()->width() / 2 - kEdgeInset, 0) {}

    Node* Run(Point start, std::vector<Action> round) const {
        Describe(light).At(start).Run(act::forever(std::move(round)));
        return mask;
    }

    Sprite* light;
    MaskNode* mask;
    Point touchingRight;  // the light's edge is on the stencil's
    Point nearRight;      // the light's centre is just inside the stencil's edge
};

}  // namespace

Node* NtfSetHeadIcon(std::string_view file, Size size) {
    return NtfSetHeadIcon(file.empty() ? nullptr : Picture(file), size);
}

Node* NtfSetHeadIcon(Sprite* picture, Size size) {
    MaskNode* mask = Masked("SmallImg/bkgIconCircle2.png", picture, 0.5f);
    NtfScaleNode(mask->stencil(), size);
    NtfScaleNode(picture, size);
    return mask;
}

Node* NtfAddMaskLight(std::string_view stencil, std::string_view light, uint8_t opacity, float seconds) {
    const Sweep sweep(stencil, light);
    sweep.light->setOpacity(opacity);
    return sweep.Run(-sweep.nearRight, {act::moveTo(seconds, sweep.touchingRight), act::place(-sweep.touchingRight)});
}

Node* NtfAddMaskLight2(std::string_view stencil, std::string_view light, float delay, float seconds) {
    const Sweep sweep(stencil, light);
    return sweep.Run(-sweep.touchingRight, {act::delay(delay), act::moveTo(seconds, sweep.touchingRight),
                                            act::delay(1 - delay), act::place(-sweep.touchingRight)});
}

Node* NtfAddMaskLight3(std::string_view stencil, std::string_view light, float delay, float seconds) {
    const Sweep sweep(stencil, light, 0.65f);
    return sweep.Run({}, {act::delay(delay), act::moveTo(seconds, sweep.nearRight), act::place(-sweep.nearRight),
                          act::delay(8 - delay)});
}

Node* NtfAddMaskLight4(std::string_view stencil, std::string_view light, float seconds) {
    const Sweep sweep(stencil, light);
    return sweep.Run(-sweep.nearRight, {act::moveTo(seconds, sweep.touchingRight), act::flipX(true),
                                        act::moveTo(seconds, -sweep.touchingRight), act::flipX(false)});
}

Node* NtfAddRollImg(std::string_view stencil, std::string_view strip, float seconds) {
    constexpr int kSteps = 7;
    Sprite* picture = Picture(strip);
    MaskNode* mask = Masked(stencil, picture, 0);
    const Point start(0, mask->stencil()->height() / 2 - 21);
    const Action step = act::sequence({act::moveBy(seconds / kSteps, {0, picture->height() / kSteps}), act::delay(2)});
    Describe(picture).At(start, anchor::kTop).Run(act::forever({act::repeat(kSteps, step), act::place(start)}));
    return mask;
}

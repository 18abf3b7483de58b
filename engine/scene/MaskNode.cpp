#include "engine/scene/MaskNode.h"

#include "engine/draw/Renderer.h"

namespace engine {
namespace {

/// How much alpha to each side of the threshold the rim takes: it keeps the stencil's own anti-aliasing.
constexpr float kRim = 0.25f;

}  // namespace

void MaskNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!stencil_ || !stencil_->texture()) return;
    const Size whole = stencil_->texture()->size();
    const Transform toCoordinates{1 / whole.width, 0, 0, -1 / whole.height, 0, 1};
    Mask mask{stencil_->texture(), toCoordinates * (parentToWorld * toParent() * stencil_->toParent()).inverse()};
    if (threshold_) {
        const float hidden = std::max(*threshold_ - kRim, 0.f);
        const float shown = std::min(*threshold_ + kRim, 1.f);
        mask.gain = 1 / (shown - hidden);
        mask.bias = -hidden * mask.gain;
    }
    if (inverted_) {
        mask.gain = -mask.gain;
        mask.bias = 1 - mask.bias;
    }
    const Renderer::Scope scope(renderer);
    renderer.maskWith(mask);
    Node::visit(renderer, parentToWorld);
}

}  // namespace engine

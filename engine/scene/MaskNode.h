#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows its children only through a picture. The stencil stands in this node's space like a child, and is not
/// itself drawn. Nothing shows beyond its edges.
class MaskNode : public Node {
public:
    explicit MaskNode(Sprite* stencil) : stencil_(stencil) {}

    Sprite* stencil() const { return stencil_; }

    /// Shows the children wholly where the stencil's alpha (0 to 1) is above the threshold and not at all where it
    /// is below, with a smooth rim. Without a threshold their alpha is multiplied by the stencil's.
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }
    /// Shows the children where the stencil is transparent instead.
    void setInverted(bool inverted) { inverted_ = inverted; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Sprite> stencil_;
    std::optional<float> threshold_;
    bool inverted_ = false;
};

}  // namespace engine

/*
 * Gives a new layer starting geometry that later setter calls can replace.
 */
#include "engine/scene/Layer.h"

namespace engine {

Layer::Layer() {
    setSize(kDesignSize);
    setAnchor(anchor::kCenter);
    setPlacedByCorner(true);
}

}  // namespace engine

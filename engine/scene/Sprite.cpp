#include "engine/scene/Sprite.h"

#include "engine/draw/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

Sprite::Sprite(std::string_view file) : Sprite(SpriteFrame::ofFile(file)) {}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

Sprite::Sprite(const SpriteFrame& frame) : Sprite() {
    setFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    setFrame({texture, {{}, texture ? texture->size() : Size()}});
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setSize(frame_.area.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    const uint8_t opacity = gray_ ? 255 : displayedOpacity();
    renderer.drawFrame(frame_, toWorld, {color(), opacity, gray_, false, flipX_, flipY_});
}

ColorBox::ColorBox(Size size, Color color, uint8_t opacity) {
    setSize(size);
    Node::setColor(color);
    Node::setOpacity(opacity);
}

void ColorBox::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fill({{}, size()}, toWorld, {color(), displayedOpacity()});
}

}  // namespace engine

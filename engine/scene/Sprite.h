#pragma once

#include <string_view>

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture. It is anchored at its centre and as large as what it shows; without a texture it draws nothing.
class Sprite : public Node {
public:
    Sprite();
    /// A missing or damaged file gives one log line and an empty sprite.
    explicit Sprite(std::string_view file);
    explicit Sprite(Texture* texture);
    explicit Sprite(const SpriteFrame& frame);

    Texture* texture() const { return frame_.texture; }
    const SpriteFrame& frame() const { return frame_; }
    /// Each of these also sets the size.
    void setPicture(std::string_view file) { setFrame(SpriteFrame::ofFile(file)); }
    void setTexture(Texture* texture);
    void setFrame(const SpriteFrame& frame);
    /// The part of the texture that is shown, from its upper left.
    void setTextureRect(const Rect& area) { setFrame({frame_.texture, area}); }
    const Rect& textureRect() const { return frame_.area; }

    /// Flips mirror the picture in place, and leave the children alone.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }

    /// Draws the picture in shades of grey, without the node's colour and opacity.
    void setGray(bool gray) { gray_ = gray; }

    bool hasColor() const override { return true; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool gray_ = false;
};

/// A rectangle of one colour, anchored at its lower-left corner.
class ColorBox : public Node {
public:
    ColorBox(Size size, Color color, uint8_t opacity = 255);

    bool hasColor() const override { return true; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine

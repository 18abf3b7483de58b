#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a part of a picture: a bar that fills from the left, or a sector that opens from twelve o'clock.
class Progress : public Sprite {
public:
    enum class Shape { Bar, Clockwise, Anticlockwise };

    Progress(std::string_view file, Shape shape) : Sprite(file), shape_(shape) {}

    /// 0 to 100; it starts at 0.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Shape shape_;
    float percentage_ = 0;
};

}  // namespace engine

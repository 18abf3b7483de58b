#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/draw/Texture.h"

namespace engine {

/// How a picture is put on the screen.
struct Paint {
    Color color;
    uint8_t opacity = 255;
    bool gray = false;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
};

/// A picture through which other pictures are drawn: their alpha is multiplied by clamp(its alpha * gain + bias).
struct Mask {
    Texture* texture = nullptr;
    /// From the world to the mask's texture coordinates.
    Transform fromWorld;
    float gain = 1;
    float bias = 0;

    bool operator==(const Mask&) const = default;
};

/// Collects one frame's quads, leaves out what cannot be seen, and joins consecutive quads that draw alike.
/// It makes no GL call: engine/draw/Gpu.h draws what it has collected.
class Renderer {
public:
    struct Vertex {
        Point position;  ///< In the target's pixels.
        Point texture;
        Point mask;
        std::array<uint8_t, 4> color;  ///< Premultiplied.
    };
    struct Batch {
        Texture* texture;  ///< The texture that is bound (a picture's atlas); null for a flat colour.
        Mask mask;
        Rect scissor;
        bool gray;
        bool blended;
        size_t quads = 0;
    };

    /// Draws into `viewport`, a rectangle of the target's pixels.
    Renderer(const Transform& worldToPixels, const Rect& viewport);

    /// Draws a frame with its lower-left corner at `origin` and one point to a pixel of its texture.
    void drawFrame(const SpriteFrame& frame, const Transform& toWorld, const Paint& paint, Point origin = {});
    void fill(const Rect& rect, const Transform& toWorld, const Paint& paint);
    /// Draws the part of a frame that lies in a convex shape of four points, given in fractions of the frame.
    void drawPart(const SpriteFrame& frame, const std::array<Point, 4>& corners, const Transform& toWorld,
                  const Paint& paint);

    /// Restores the clip and the mask when it ends.
    class Scope {
    public:
        explicit Scope(Renderer& renderer) : renderer_(renderer), scissor_(renderer.scissor_), mask_(renderer.mask_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            renderer_.scissor_ = scissor_;
            renderer_.mask_ = mask_;
        }

    private:
        Renderer& renderer_;
        Rect scissor_;
        Mask mask_;
    };
    /// Replaces the clip. False when nothing of the rectangle is in the viewport.
    bool clipTo(const Rect& world);
    void maskWith(const Mask& mask) { mask_ = mask; }

    bool canSee(const Rect& world) const { return worldToPixels_.apply(world).intersects(scissor_); }
    float pixelsPerPoint() const { return worldToPixels_.a; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// Whether an opaque picture covers the whole viewport, which then needs no clearing.
    bool isCovered() const { return covered_; }

    /// Leaves out, by a smaller clip, the bands of quads that a later opaque bar covers across their whole width or
    /// height, and the quads that it covers whole. What is drawn stays the same to the pixel.
    void leaveOutHidden();
    /// Draws a quad with an earlier batch that draws alike when nothing drawn in between touches its pixels, so that
    /// the GPU changes its state less often. What is drawn stays the same to the pixel.
    void joinAlike();

private:
    void addRect(Texture* texture, const Rect& local, const Rect& coordinates, const Transform& toWorld,
                 const Paint& paint);
    void addOutline(const SpriteFrame& frame, const std::vector<Point>& outline, const Transform& toWorld,
                    const Paint& paint);
    void addQuad(Texture* texture, const std::array<Point, 4>& pixels, const std::array<Point, 4>& coordinates,
                 const Paint& paint);
    bool hides(Texture* texture, const Paint& paint) const;
    /// Marks the last quad as overwriting the pixels whose centres lie in `local`, a rectangle of its texture's
    /// pixels drawn through `toPixels`.
    void markHiding(const Rect& local, const Transform& toPixels);

    struct Reach {
        Rect bounds;  ///< The pixels that the quad may touch.
        Rect hiding;  ///< Whole pixels that it surely overwrites; empty for most quads.
    };
    /// A rectangle of whole pixels that a quad surely overwrites, large enough to cut out of the quads before it.
    struct Hole {
        size_t quad;
        Rect pixels;
    };
    /// What is left to see of a quad, as convex parts, once the holes of later quads are cut out of it; nothing when
    /// none of them is cut out.
    static std::optional<std::vector<std::vector<Point>>> partsSeen(std::span<const Vertex, 4> corners,
                                                                    std::span<const Hole> later, const Rect& seen);

    Transform worldToPixels_;
    Rect viewport_;
    Rect scissor_;
    Mask mask_;
    bool covered_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Reach> reaches_;
    std::vector<Hole> holes_;
};

}  // namespace engine

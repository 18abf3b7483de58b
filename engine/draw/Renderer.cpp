#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/draw/Polygon.h"

namespace engine {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const Point corner(std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom()));
    return {corner, {std::min(a.right(), b.right()) - corner.x, std::min(a.top(), b.top()) - corner.y}};
}

bool isEmpty(const Rect& rect) {
    return !(rect.size.width > 0 && rect.size.height > 0);
}

float areaOf(const Rect& rect) {
    return isEmpty(rect) ? 0 : rect.size.width * rect.size.height;
}

/// The whole pixels that a rectangle touches.
Rect outward(const Rect& rect) {
    const Point corner(std::floor(rect.left()), std::floor(rect.bottom()));
    return {corner, {std::ceil(rect.right()) - corner.x, std::ceil(rect.top()) - corner.y}};
}

/// What is left of `seen` when the band of it that `cover` spans from side to side is cut away, if that band lies
/// at one of its ends.
Rect cutBand(Rect seen, const Rect& cover) {
    if (isEmpty(cover) || isEmpty(seen)) return seen;
    const bool across = cover.left() <= seen.left() && cover.right() >= seen.right();
    const bool along = cover.bottom() <= seen.bottom() && cover.top() >= seen.top();
    if (across && cover.bottom() <= seen.bottom() && cover.top() > seen.bottom()) {
        const float top = seen.top();
        seen.origin.y = std::min(cover.top(), top);
        seen.size.height = top - seen.origin.y;
    } else if (across && cover.top() >= seen.top() && cover.bottom() < seen.top()) {
        seen.size.height = std::max(cover.bottom(), seen.bottom()) - seen.bottom();
    } else if (along && cover.left() <= seen.left() && cover.right() > seen.left()) {
        const float right = seen.right();
        seen.origin.x = std::min(cover.right(), right);
        seen.size.width = right - seen.origin.x;
    } else if (along && cover.right() >= seen.right() && cover.left() < seen.right()) {
        seen.size.width = std::max(cover.left(), seen.left()) - seen.left();
    }
    return seen;
}

std::array<Point, 4> cornersOf(const Rect& rect) {
    return {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
}

/// An opaque box smaller than this, in pixels, saves less drawing than the pieces cut around it cost: a quad costs
/// the renderer a few microseconds before any thread shades it, and a box adds up to four.
constexpr float kLeastHole = 16384;
/// A quad is cut into at most so many pieces; a box that would need more is left alone.
constexpr size_t kMostPieces = 40;

/// What is left of convex polygons when `hole` is cut out of them, as convex polygons again, or nothing when that
/// would make too many. The parts left and right of the hole, then those below and above it.
std::optional<std::vector<std::vector<Point>>> cutOut(const std::vector<std::vector<Point>>& pieces, const Rect& hole) {
    if (isEmpty(hole)) return std::nullopt;
    const auto leftOf = [&](Point p) { return p.x - hole.left(); };
    const auto rightOf = [&](Point p) { return hole.right() - p.x; };
    const auto below = [&](Point p) { return p.y - hole.bottom(); };
    const auto above = [&](Point p) { return hole.top() - p.y; };
    std::vector<std::vector<Point>> left;
    bool cut = false;
    for (const auto& piece : pieces) {
        const auto middle = polygon::clip(polygon::clip(piece, [&](Point p) { return -leftOf(p); }),
                                          [&](Point p) { return -rightOf(p); });
        const auto inside = polygon::clip(polygon::clip(middle, [&](Point p) { return -below(p); }),
                                          [&](Point p) { return -above(p); });
        if (inside.size() < 3 || polygon::area(inside) < kLeastHole) {
            left.push_back(piece);
            continue;
        }
        cut = true;
        for (auto part : {polygon::clip(piece, leftOf), polygon::clip(piece, rightOf), polygon::clip(middle, below),
                          polygon::clip(middle, above)}) {
            if (part.size() >= 3 && polygon::area(part) > 0) left.push_back(std::move(part));
        }
    }
    if (!cut || left.size() > kMostPieces) return std::nullopt;
    return left;
}

/// Adds the quads of a fan over each part of a quad; each part is convex, so that the fan from its first corner
/// covers it, each pixel once. Gives the number of quads.
size_t addFans(std::span<const Renderer::Vertex, 4> quad, size_t third, const std::vector<std::vector<Point>>& parts,
               std::vector<Renderer::Vertex>& vertices);

/// Adds a quad's batch to the batches, or joins the last when it draws alike.
void joinOrStart(std::vector<Renderer::Batch>& batches, const Renderer::Batch& wanted) {
    const Renderer::Batch* last = batches.empty() ? nullptr : &batches.back();
    if (!last || last->texture != wanted.texture || last->gray != wanted.gray || last->blended != wanted.blended ||
        last->scissor != wanted.scissor || !(last->mask == wanted.mask)) {
        batches.push_back(wanted);
    }
}

/// Whether a quad is an upright rectangle, whose parts cut along rows and columns of pixels keep its edges exactly:
/// a part of a turned quad has edges that round a little differently, which may take in or leave out a pixel there.
bool isUpright(std::span<const Renderer::Vertex, 4> quad) {
    const auto at = [&quad](size_t corner) { return quad[corner].position; };
    return (at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x) ||
           (at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y);
}

/// A corner that spans the quad's plane with its first two, or none when the quad is flattened to a line.
std::optional<size_t> thirdCorner(std::span<const Renderer::Vertex, 4> quad) {
    const Point a = quad[1].position - quad[0].position;
    for (const size_t corner : {2, 3}) {
        const Point b = quad[corner].position - quad[0].position;
        if (std::abs(a.x * b.y - a.y * b.x) > 1e-3f) return corner;
    }
    return std::nullopt;
}

/// The corners of a part of a quad, whose texture and mask coordinates follow its position as over the quad.
Renderer::Vertex pointOf(std::span<const Renderer::Vertex, 4> quad, size_t third, Point place) {
    const Point a = quad[1].position - quad[0].position;
    const Point b = quad[third].position - quad[0].position;
    const Point d = place - quad[0].position;
    const float determinant = a.x * b.y - a.y * b.x;
    const float u = (d.x * b.y - d.y * b.x) / determinant;
    const float w = (a.x * d.y - a.y * d.x) / determinant;
    const auto along = [&](Point Renderer::Vertex::*attribute) {
        const Point from = quad[0].*attribute;
        return from + (quad[1].*attribute - from) * u + (quad[third].*attribute - from) * w;
    };
    return {place, along(&Renderer::Vertex::texture), along(&Renderer::Vertex::mask), quad[0].color};
}

size_t addFans(std::span<const Renderer::Vertex, 4> quad, size_t third, const std::vector<std::vector<Point>>& parts,
               std::vector<Renderer::Vertex>& vertices) {
    size_t quads = 0;
    for (const std::vector<Point>& part : parts) {
        const size_t last = part.size() - 1;
        for (size_t next = 1; next < last; next += 2, ++quads) {
            for (const size_t corner : {size_t{0}, next, next + 1, std::min(next + 2, last)})
                vertices.push_back(pointOf(quad, third, part[corner]));
        }
    }
    return quads;
}

/// An unscaled, upright picture is moved onto whole pixels, where it stays sharp.
Transform snapped(Transform toPixels) {
    const auto isUnit = [](float factor) { return std::abs(std::abs(factor) - 1) < 1e-4f; };
    if (toPixels.b == 0 && toPixels.c == 0 && isUnit(toPixels.a) && isUnit(toPixels.d)) {
        toPixels.tx = std::floor(toPixels.tx + 0.5f);
        toPixels.ty = std::floor(toPixels.ty + 0.5f);
    }
    return toPixels;
}

std::array<uint8_t, 4> premultiplied(const Paint& paint) {
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * paint.opacity + 127) / 255); };
    // Light with no alpha covers nothing, so adding needs no blend mode of its own.
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            paint.additive ? uint8_t{0} : paint.opacity};
}

}  // namespace

Renderer::Renderer(const Transform& worldToPixels, const Rect& viewport)
    : worldToPixels_(worldToPixels), viewport_(viewport), scissor_(viewport) {
    vertices_.reserve(4096);
}

bool Renderer::clipTo(const Rect& world) {
    const Rect pixels = worldToPixels_.apply(world);
    const Point corner(std::round(pixels.left()), std::round(pixels.bottom()));
    scissor_ =
        overlap({corner, {std::round(pixels.right()) - corner.x, std::round(pixels.top()) - corner.y}}, viewport_);
    return !isEmpty(scissor_);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Transform& toWorld, const Paint& paint, Point origin) {
    if (!frame.texture) return;
    // Transparent margins cost as much to draw as the picture.
    const Rect inked = overlap(frame.area, frame.texture->inkedArea());
    if (isEmpty(inked)) return;

    // A picture in a shared atlas is drawn from its place there.
    const Size whole = frame.texture->atlas()->size();
    const Point place = frame.texture->placeInAtlas();
    const Size size = frame.area.size;
    Transform placed = toWorld * Transform::translation(origin);
    if (paint.flipX) placed = placed * Transform{-1, 0, 0, 1, size.width, 0};
    if (paint.flipY) placed = placed * Transform{1, 0, 0, -1, 0, size.height};
    const std::vector<Point>& outline = frame.texture->inkedOutline();
    if (!outline.empty() && frame.area == Rect({}, frame.texture->size()))
        return addOutline(frame, outline, placed, paint);
    // Texture rows count downwards, so the area's "top" is its lowest row on screen.
    const Rect local({inked.left() - frame.area.left(), frame.area.top() - inked.top()}, inked.size);
    const Rect coordinates((place.x + inked.left()) / whole.width, (place.y + inked.top()) / whole.height,
                           inked.size.width / whole.width, -inked.size.height / whole.height);
    const size_t before = reaches_.size();
    addRect(frame.texture, local, coordinates, placed, paint);
    if (reaches_.size() == before || !hides(nullptr, paint)) return;
    for (const Rect& area : frame.texture->hidingAreas()) {
        const Rect hiding = overlap(frame.area, area);
        if (isEmpty(hiding)) continue;
        markHiding({{hiding.left() - frame.area.left(), frame.area.top() - hiding.top()}, hiding.size},
                   snapped(worldToPixels_ * placed));
    }
}

void Renderer::markHiding(const Rect& local, const Transform& toPixels) {
    if (toPixels.b != 0 || toPixels.c != 0) return;
    // A pixel is drawn from its centre.
    const Rect pixels = toPixels.apply(local);
    const Point corner(std::ceil(pixels.left() - 0.5f), std::ceil(pixels.bottom() - 0.5f));
    const Rect whole(corner, {std::ceil(pixels.right() - 0.5f) - corner.x, std::ceil(pixels.top() - 0.5f) - corner.y});
    const Rect hiding = overlap(whole, scissor_);
    if (isEmpty(hiding)) return;
    // The first, and largest, also hides bands of what lies under it.
    if (isEmpty(reaches_.back().hiding)) reaches_.back().hiding = hiding;
    if (areaOf(hiding) >= kLeastHole) holes_.push_back({reaches_.size() - 1, hiding});
}

std::optional<std::vector<std::vector<Point>>> Renderer::partsSeen(std::span<const Vertex, 4> corners,
                                                                   std::span<const Hole> later, const Rect& seen) {
    std::optional<std::vector<std::vector<Point>>> parts;
    bool cut = false;
    for (const Hole& hole : later) {
        const Rect hidden = overlap(hole.pixels, seen);
        if (areaOf(hidden) < kLeastHole) continue;
        if (!parts) {
            parts.emplace(1);
            for (const Vertex& corner : corners) {
                if (parts->front().empty() || corner.position != parts->front().back())
                    parts->front().push_back(corner.position);
            }
        }
        if (auto left = cutOut(*parts, hidden)) {
            parts = std::move(*left);
            cut = true;
        }
        if (parts->empty()) break;
    }
    if (!cut) parts.reset();
    return parts;
}

void Renderer::leaveOutHidden() {
    // Smaller covers save less than a batch of their own costs.
    const float leastCover = viewport_.size.width * viewport_.size.height / 50;
    std::vector<size_t> covers;
    for (size_t quad = 0; quad < reaches_.size(); ++quad) {
        if (areaOf(reaches_[quad].hiding) >= leastCover) covers.push_back(quad);
    }
    const std::vector<Hole> holes = std::exchange(holes_, {});
    // Nothing lies under what the first quad covers, as under the floor of most screens.
    const auto isFirst = [](size_t quad) { return quad == 0; };
    if (std::ranges::all_of(holes, isFirst, &Hole::quad) && std::ranges::all_of(covers, isFirst)) return;

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Reach> reaches;
    vertices.reserve(vertices_.size());
    size_t quad = 0;
    for (const Batch& batch : batches_) {
        for (const size_t end = quad + batch.quads; quad < end; ++quad) {
            const Rect before = overlap(outward(reaches_[quad].bounds), batch.scissor);
            Rect seen = before;
            for (const size_t cover : covers) {
                if (cover > quad) seen = cutBand(seen, reaches_[cover].hiding);
            }
            if (isEmpty(seen)) continue;
            Batch wanted = batch;
            wanted.quads = 0;
            if (areaOf(before) - areaOf(seen) >= leastCover) wanted.scissor = seen;

            // An upright picture is cut around the opaque boxes that later quads draw over it, which spares drawing
            // pixels that no one would see. Flat colours cost too little to be worth it.
            const std::span<const Vertex, 4> corners(vertices_.begin() + static_cast<ptrdiff_t>(quad * 4), 4);
            const std::optional<size_t> third =
                batch.texture && isUpright(corners) ? thirdCorner(corners) : std::nullopt;
            const auto later = std::ranges::upper_bound(holes, quad, {}, &Hole::quad);
            const auto parts = third ? partsSeen(corners, {later, holes.end()}, seen) : std::nullopt;
            if (parts && parts->empty()) continue;

            joinOrStart(batches, wanted);
            const size_t quads = parts ? addFans(corners, *third, *parts, vertices) : 1;
            if (!parts) vertices.insert(vertices.end(), corners.begin(), corners.end());
            batches.back().quads += quads;
            reaches.insert(reaches.end(), quads, reaches_[quad]);
        }
    }
    vertices_ = std::move(vertices);
    batches_ = std::move(batches);
    reaches_ = std::move(reaches);
}

namespace {

/// Whether two rectangles of whole pixels share one; touching edges share none.
bool meet(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.left() <= inner.left() && outer.right() >= inner.right() && outer.bottom() <= inner.bottom() &&
           outer.top() >= inner.top();
}

Rect around(const Rect& a, const Rect& b) {
    const Point low(std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom()));
    return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
}

/// The whole pixels around a quad.
Rect pixelsAround(std::span<const Renderer::Vertex, 4> quad) {
    Point low = quad[0].position;
    Point high = low;
    for (const Renderer::Vertex& corner : quad.subspan<1>()) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return outward({low, {high.x - low.x, high.y - low.y}});
}

/// Quads that are drawn together, in the order in which they join.
struct Group {
    Renderer::Batch state;
    /// Whether a quad of it reaches out of the clip; else any clip around them all serves.
    bool clipped = false;
    Rect reach;  ///< Around the pixels of all its quads.
    std::vector<size_t> quads;
};

/// A quad as the joining sees it.
struct Joining {
    const Renderer::Batch& batch;
    Rect pixels;  ///< What it may touch, inside its clip.
    bool clipped;
    /// A small opaque quad looks the same blended, where it saves a change of state; a large one draws faster opaque.
    bool mayBlend;

    bool fits(const Group& group) const {
        const Renderer::Batch& other = group.state;
        // A mask's place lies in the vertices: only its picture and its ramp are set for the batch.
        if (other.texture != batch.texture || other.gray != batch.gray || other.mask.texture != batch.mask.texture ||
            other.mask.gain != batch.mask.gain || other.mask.bias != batch.mask.bias) {
            return false;
        }
        if (other.blended != batch.blended && !mayBlend) return false;
        if (group.clipped && clipped) return other.scissor == batch.scissor;
        if (group.clipped) return encloses(other.scissor, pixels);
        return !clipped || encloses(batch.scissor, group.reach);
    }

    bool meets(const Group& group, const std::vector<Rect>& touched) const {
        return meet(group.reach, pixels) &&
               std::ranges::any_of(group.quads, [&](size_t other) { return meet(touched[other], pixels); });
    }
};

/// So many batches back at most does a quad look for one to join.
constexpr size_t kFurthestJoin = 64;

}  // namespace

void Renderer::joinAlike() {
    const float leastOpaque = viewport_.size.width * viewport_.size.height / 50;
    std::vector<Group> groups;
    std::vector<Rect> touched(vertices_.size() / 4);
    size_t quad = 0;
    for (const Batch& batch : batches_) {
        for (const size_t end = quad + batch.quads; quad < end; ++quad) {
            const auto corners = vertices_.begin() + static_cast<ptrdiff_t>(quad * 4);
            const Rect whole = pixelsAround(std::span<const Vertex, 4>(corners, 4));
            const Rect pixels = overlap(whole, batch.scissor);
            touched[quad] = pixels;
            const Joining joining{batch, pixels, !encloses(batch.scissor, whole),
                                  !batch.blended && areaOf(pixels) < leastOpaque};

            // The earliest group that it fits, back to the first whose pixels it shares.
            Group* target = nullptr;
            for (size_t back = 1; back <= std::min(groups.size(), kFurthestJoin); ++back) {
                Group& group = groups[groups.size() - back];
                if (joining.fits(group)) target = &group;
                if (joining.meets(group, touched)) break;
            }
            if (target) {
                target->reach = around(target->reach, pixels);
            } else {
                target = &groups.emplace_back(Group{batch, false, pixels, {}});
            }
            if (joining.clipped && !target->clipped) {
                target->state.scissor = batch.scissor;
                target->clipped = true;
            }
            target->quads.push_back(quad);
        }
    }

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Reach> reaches;
    vertices.reserve(vertices_.size());
    reaches.reserve(reaches_.size());
    for (Group& group : groups) {
        // A group that needs no clip keeps the one before it, which spares changing that too.
        if (!group.clipped) {
            const bool keeps = !batches.empty() && encloses(batches.back().scissor, group.reach);
            group.state.scissor = keeps ? batches.back().scissor : viewport_;
        }
        group.state.quads = group.quads.size();
        batches.push_back(group.state);
        for (const size_t member : group.quads) {
            const auto first = vertices_.begin() + static_cast<ptrdiff_t>(member * 4);
            vertices.insert(vertices.end(), first, first + 4);
            reaches.push_back(reaches_[member]);
        }
    }
    vertices_ = std::move(vertices);
    batches_ = std::move(batches);
    reaches_ = std::move(reaches);
}

void Renderer::addOutline(const SpriteFrame& frame, const std::vector<Point>& outline, const Transform& toWorld,
                          const Paint& paint) {
    const Transform toPixels = snapped(worldToPixels_ * toWorld);
    const Rect& area = frame.area;
    if (paint.opacity == 0 || isEmpty(overlap(toPixels.apply({{}, area.size}), scissor_))) return;
    const Size whole = frame.texture->atlas()->size();
    const Point place = frame.texture->placeInAtlas();
    // The outline is convex, so a fan of quads from its first corner covers it, each pixel once.
    const size_t last = outline.size() - 1;
    for (size_t next = 1; next < last; next += 2) {
        std::array<Point, 4> pixels;
        std::array<Point, 4> coordinates;
        const std::array<size_t, 4> corners = {0, next, next + 1, std::min(next + 2, last)};
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point onTexture = outline[corners[i]];
            pixels[i] = toPixels.apply({onTexture.x - area.left(), area.top() - onTexture.y});
            coordinates[i] = {(place.x + onTexture.x) / whole.width, (place.y + onTexture.y) / whole.height};
        }
        addQuad(frame.texture, pixels, coordinates, paint);
    }
}

void Renderer::fill(const Rect& rect, const Transform& toWorld, const Paint& paint) {
    const size_t before = reaches_.size();
    addRect(nullptr, rect, {}, toWorld, paint);
    if (reaches_.size() > before && hides(nullptr, paint)) markHiding(rect, snapped(worldToPixels_ * toWorld));
}

void Renderer::drawPart(const SpriteFrame& frame, const std::array<Point, 4>& corners, const Transform& toWorld,
                        const Paint& paint) {
    if (!frame.texture || paint.opacity == 0) return;
    const Transform toPixels = snapped(worldToPixels_ * toWorld);
    const Size whole = frame.texture->atlas()->size();
    const Point place = frame.texture->placeInAtlas();
    std::array<Point, 4> pixels;
    std::array<Point, 4> coordinates;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point local = frame.area.size.at(corners[i]);
        pixels[i] = toPixels.apply(local);
        coordinates[i] = {(place.x + frame.area.left() + local.x) / whole.width,
                          (place.y + frame.area.top() - local.y) / whole.height};
    }
    addQuad(frame.texture, pixels, coordinates, paint);
}

bool Renderer::hides(Texture* texture, const Paint& paint) const {
    return paint.opacity == 255 && !paint.additive && !mask_.texture && (!texture || texture->isOpaque());
}

void Renderer::addRect(Texture* texture, const Rect& local, const Rect& coordinates, const Transform& toWorld,
                       const Paint& paint) {
    const Transform toPixels = snapped(worldToPixels_ * toWorld);
    const Rect seen = overlap(toPixels.apply(local), scissor_);
    if (paint.opacity == 0 || isEmpty(seen)) return;

    constexpr float kSlack = 0.25f;
    const bool fillsViewport =
        seen.size.width >= viewport_.size.width - kSlack && seen.size.height >= viewport_.size.height - kSlack;
    if (fillsViewport && toPixels.b == 0 && toPixels.c == 0 && hides(texture, paint)) {
        // The screens under a full-screen one are never drawn.
        vertices_.clear();
        batches_.clear();
        reaches_.clear();
        holes_.clear();
        covered_ = true;
    }
    std::array<Point, 4> pixels = cornersOf(local);
    for (Point& corner : pixels) corner = toPixels.apply(corner);
    addQuad(texture, pixels, cornersOf(coordinates), paint);
}

void Renderer::addQuad(Texture* texture, const std::array<Point, 4>& pixels, const std::array<Point, 4>& coordinates,
                       const Paint& paint) {
    // Pictures that share an atlas share a batch.
    const Batch wanted{texture ? texture->atlas() : nullptr, mask_, scissor_, paint.gray, !hides(texture, paint)};
    const auto drawsAlike = [&wanted](const Batch& last) {
        return last.texture == wanted.texture && last.gray == wanted.gray && last.blended == wanted.blended &&
               last.scissor == wanted.scissor && last.mask == wanted.mask;
    };
    if (batches_.empty() || !drawsAlike(batches_.back())) batches_.push_back(wanted);
    ++batches_.back().quads;

    const Transform toMask = mask_.texture ? mask_.fromWorld * worldToPixels_.inverse() : Transform();
    const auto color = premultiplied(paint);
    Point low = pixels[0];
    Point high = pixels[0];
    for (size_t i = 0; i < pixels.size(); ++i) {
        vertices_.push_back({pixels[i], coordinates[i], toMask.apply(pixels[i]), color});
        low = {std::min(low.x, pixels[i].x), std::min(low.y, pixels[i].y)};
        high = {std::max(high.x, pixels[i].x), std::max(high.y, pixels[i].y)};
    }
    reaches_.push_back({overlap({low, {high.x - low.x, high.y - low.y}}, scissor_), {}});
}

}  // namespace engine

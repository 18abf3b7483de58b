#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Takes any kind of number, so that a layout can mix whole and fractional ones inside braces.
struct Coordinate {
    template <class Number, class = decltype(static_cast<float>(Number{}))>
    constexpr Coordinate(Number number) : value(static_cast<float>(number)) {}
    float value;
};

/// A position or a displacement in design points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Coordinate atX, Coordinate atY) : x(atX.value), y(atY.value) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Coordinate wide, Coordinate high) : width(wide.value), height(high.value) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    /// The point at fractions of the width and the height.
    constexpr Point at(Point fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// A rectangle by its lower-left corner. It includes its edges.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Coordinate x, Coordinate y, Coordinate width, Coordinate height)
        : origin(x, y), size(width, height) {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        const Point corner(std::min(left(), other.left()), std::min(bottom(), other.bottom()));
        return {corner, {std::max(right(), other.right()) - corner.x, std::max(top(), other.top()) - corner.y}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales and turns clockwise around `pivot`, and puts the pivot at `position`.
    static Transform placing(Point pivot, Point position, float scaleX, float scaleY, float degrees);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        const Point offset = apply(Point(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                offset.x,
                offset.y};
    }
    /// The inverse of a map that flattens everything sends every point far away, where nothing can be hit.
    Transform inverse() const;
    constexpr bool operator==(const Transform&) const = default;
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    static constexpr Color fromHex(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// Everything is laid out for this size and letter-boxed into the window.
inline constexpr Size kDesignSize{1136, 640};

namespace anchor {
inline constexpr Point kLowerLeft{0, 0}, kBottom{0.5, 0}, kLowerRight{1, 0};
inline constexpr Point kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Point kUpperLeft{0, 1}, kTop{0.5, 1}, kUpperRight{1, 1};
}  // namespace anchor

}  // namespace engine

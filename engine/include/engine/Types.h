// Small value types shared by every layer of the engine: points, sizes, rectangles, colours, transforms.
#pragma once

#include <cmath>
#include <cstdint>

namespace bc {

/// A point or vector in design units (origin bottom left, y up).
struct Vec2 {
    /// Coordinates in design units.
    float x = 0, y = 0;
    /// The origin (0, 0).
    constexpr Vec2() = default;
    /// The point (x_, y_).
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    /// Component-wise sum; operator- the difference.
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    /// Both components scaled by `s`.
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    /// The opposite vector.
    constexpr Vec2 operator-() const { return {-x, -y}; }
    /// Adds `o` in place.
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    /// Exact equality of both components.
    constexpr bool operator==(const Vec2&) const = default;
    /// Euclidean length of the vector.
    float length() const { return std::sqrt(x * x + y * y); }
};

/// A width and a height in design units.
struct Size {
    /// Extent in design units.
    float width = 0, height = 0;
    /// A zero size.
    constexpr Size() = default;
    /// A size of `w` by `h`.
    constexpr Size(float w, float h) : width(w), height(h) {}
    /// Exact equality of width and height.
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    /// The bottom-left corner.
    Vec2 origin;
    /// Width and height (design units).
    Size size;
    /// An empty rectangle at the origin.
    constexpr Rect() = default;
    /// The rectangle with bottom-left corner (x, y), `w` wide and `h` high.
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    /// Left edge; minY the bottom, maxX the right and maxY the top edge.
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    /// Edges count as inside, so a zero-size box still contains its own point.
    bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    /// True when the two rectangles overlap or touch.
    bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    /// Exact equality of origin and size.
    constexpr bool operator==(const Rect&) const = default;
};

/// An 8-bit RGB colour (tint); white leaves pictures unchanged.
struct Color3B {
    /// Channels, 0..255 each; white by default.
    uint8_t r = 255, g = 255, b = 255;
    /// Equality of all three channels.
    constexpr bool operator==(const Color3B&) const = default;
    /// Pure white (255, 255, 255): no tint.
    static constexpr Color3B white() { return {255, 255, 255}; }
};

/// A 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    /// Matrix terms (a b c d) and translation (tx ty); identity by default.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    /// The image of point `p`.
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// this ∘ o: first o, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    /// The transform that undoes this one; all zeros when this one cannot be undone (determinant 0).
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// The transform that leaves every point where it is.
    static Affine identity() { return {}; }
};

/// The design space every screen is laid out in.
inline constexpr Size kDesignSize{960.0f, 640.0f};

}  // namespace bc

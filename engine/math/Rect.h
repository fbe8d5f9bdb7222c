/*
 * Stores the corner and size and derives the far edges and the centre from them on demand. Moving
 * the corner or the centre therefore keeps the size, while the edge setters trade one against the
 * other. The tests treat width and height as non-negative, and nothing here enforces that.
 */
#pragma once
// 2D rectangle from a corner (x, y) and a size; y grows upwards.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Edges 1 and 4 become position 1 and width 3.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Setting one edge keeps the opposite edge where it is.
    constexpr void set_xMin(float v) { width += x - v; x = v; }
    // The height comes first because it needs the old y: with y = 2 and height = 3, a new yMin of
    // 1 gives height 4, and yMax stays 5.
    constexpr void set_yMin(float v) { height += y - v; y = v; }
    constexpr void set_xMax(float v) { width = v - x; }
    constexpr void set_yMax(float v) { height = v - y; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr void set_position(const Vector2& p) { x = p.x; y = p.y; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr void set_center(const Vector2& c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
    constexpr Vector2 size() const { return {width, height}; }
    // The corner stays put, so the centre moves.
    constexpr void set_size(const Vector2& s) { width = s.x; height = s.y; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Min edges inside, max edges outside.
    constexpr bool Contains(const Vector2& p) const {
        // A point on an edge shared by two neighbouring rects belongs to just one of them. A zero
        // or negative size contains nothing.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // z is ignored.
    constexpr bool Contains(const Vector3& p) const { return Contains(Vector2(p.x, p.y)); }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        // A zero-size rect strictly inside another does count as overlapping, although it contains
        // no points.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace Engine

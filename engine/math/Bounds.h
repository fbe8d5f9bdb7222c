/*
 * Stores a box as a centre and a half size, and computes size, min and max from them on each call.
 * The corner setters go through SetMinMax, which rewrites both fields, whereas the centre, size
 * and extents setters change one field and leave the other. Callers must keep min at or below max
 * on each axis, since nothing here reorders the corners.
 */
#pragma once
// Axis-aligned box as centre and extents (half size).
#include "engine/math/Vector3.h"

namespace Engine {

class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    constexpr Vector3 center() const { return center_; }
    constexpr void set_center(const Vector3& c) { center_ = c; }
    constexpr Vector3 size() const { return extents_ * 2.0f; }
    constexpr void set_size(const Vector3& s) { extents_ = s * 0.5f; }
    constexpr Vector3 extents() const { return extents_; }
    constexpr void set_extents(const Vector3& e) { extents_ = e; }
    constexpr Vector3 min() const { return center_ - extents_; }
    // Holds the opposite corner still, so the centre moves too: a box from 0 to 4 with min set to
    // 2 gets centre 3 and extents 1.
    constexpr void set_min(const Vector3& v) { SetMinMax(v, max()); }
    constexpr Vector3 max() const { return center_ + extents_; }
    constexpr void set_max(const Vector3& v) { SetMinMax(min(), v); }
    constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
        // Extents come first because the centre is derived from them.
        extents_ = (mx - mn) * 0.5f;
        center_ = mn + extents_;
    }

    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    // Touching boxes intersect.
    bool Intersects(const Bounds& bounds) const;
    // The point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // 0 inside.
    float SqrDistance(const Vector3& point) const;
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center_ == b.center_ && a.extents_ == b.extents_;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

private:
    Vector3 center_;
    Vector3 extents_;
};

}  // namespace Engine

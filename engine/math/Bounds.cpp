/*
 * Tests points and boxes against the box and grows it, working axis by axis on corners derived
 * from centre and extents. SqrDistance builds on ClosestPoint, and encapsulating a box builds on
 * encapsulating a point.
 */
#include "engine/math/Bounds.h"

namespace Engine {

bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

// Two opposite corners suffice, because the box is axis-aligned.
void Bounds::Encapsulate(const Bounds& bounds) {
    Encapsulate(bounds.min());
    Encapsulate(bounds.max());
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 mn = min(), mx = max(), omn = o.min(), omx = o.max();
    return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

// Halved because extents are half sizes: size 2 expanded by 1 becomes 3.
void Bounds::Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

}  // namespace Engine

/*
 * Keeps a collider's membership of the physics world in step with its enabled state and turns its
 * Shape() into world-space geometry. Enabling joins the current world; disabling, destroying and
 * the destructor leave it. A null world_ means the collider takes no part, and then shape changes
 * and ray tests do nothing. The bounds and the capsule triangles are worked out here from the
 * shape and the transform, without asking the world.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

ENGINE_REGISTER(Collider, "Engine.Collider").Base("Engine.Behaviour");

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::set_isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(this);
}

void Collider::JoinWorld() {
    // OnEnable and CharacterController::set_detectCollisions both lead here, so a collider that
    // has already joined is not added twice.
    if (world_) return;
    if (auto* w = PhysicsWorld::Current()) w->AddCollider(this);
}

void Collider::LeaveWorld() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::OnEnable() {
    // A controller with detectCollisions off stays out even while enabled; its setter joins it
    // later.
    if (JoinsWorld()) JoinWorld();
}

void Collider::OnDisable() { LeaveWorld(); }

void Collider::OnDestroy() {
    LeaveWorld();
    // Asks for the current world instead of using world_, so the call is made even when the
    // collider had left before.
    if (auto* w = PhysicsWorld::Current()) w->ForgetCollider(this);
}

void Collider::Fields(FieldVisitor& f) {
    f("isTrigger", isTrigger_);
    // CharacterController calls this before reading its own fields, so the notice goes out ahead
    // of them. That relies on the world rebuilding the shape at its next use, not at once.
    if (f.IsReading()) ShapeChanged();
}

Matrix4x4 Collider::LocalToWorld() const { return transform()->localToWorldMatrix(); }

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at this object and climbs; a disabled body is passed over and the search goes on to
    // the parent.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    return nullptr;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const { return position; }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    // On this early return hitInfo is left untouched.
    if (!world_ || !isActiveAndEnabled()) return false;
    return world_->RaycastCollider(this, ray, maxDistance, &hitInfo);
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    ColliderShape s = Shape();
    Matrix4x4 m = LocalToWorld();
    Bounds b;
    // Still true while b holds no point. The first point replaces the default box, which would
    // otherwise pull the origin in; if none comes, as with an empty mesh, the result is a
    // zero-size box at the transform's position.
    bool first = true;
    auto add = [&](const Vector3& local) {
        Vector3 w = m.MultiplyPoint3x4(local);
        if (first) b = Bounds(w, Vector3::zero);
        else b.Encapsulate(w);
        first = false;
    };
    auto addBox = [&](const Vector3& lo, const Vector3& hi) {
        // The bits of i pick the corner: 5 (binary 101) takes hi.x, lo.y, hi.z. All eight are
        // needed because rotation can make any of them the extreme.
        for (int i = 0; i < 8; ++i)
            add(Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z));
    };
    Vector3 scale = transform()->lossyScale();
    Vector3 sc(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    switch (s.kind) {
        case ColliderShape::Kind::Box: addBox(s.center - s.size * 0.5f, s.center + s.size * 0.5f); break;
        case ColliderShape::Kind::Sphere: {
            // The largest scale wins, so the sphere stays round: radius 0.5 under scale (1, 3, 2)
            // gives 1.5.
            float r = s.radius * std::max({sc.x, sc.y, sc.z});
            Vector3 c = m.MultiplyPoint3x4(s.center);
            b = Bounds(c, Vector3(2 * r, 2 * r, 2 * r));
            first = false;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            float radial = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
            float r = s.radius * radial;
            // Never shorter than its two caps, or the half length below would turn negative.
            // Height 2 and radius 0.5 put the cap centres 0.5 from the middle; height 0.5 gives a
            // sphere.
            float h = std::max(s.height * sc[axis], 2 * r);
            Vector3 dir = axis == 0 ? Vector3::right : axis == 2 ? Vector3::forward : Vector3::up;
            // A controller's capsule stays upright however its object is turned, as in CapsuleAt;
            // only its centre follows the rotation.
            Quaternion q = dynamic_cast<const CharacterController*>(this) ? Quaternion::identity
                                                                               : transform()->rotation();
            Vector3 c = m.MultiplyPoint3x4(s.center);
            Vector3 d = q * dir * (0.5f * h - r);
            b = Bounds(c - d, Vector3::zero);
            b.Encapsulate(c + d);
            b.Expand(2 * r);
            first = false;
            break;
        }
        case ColliderShape::Kind::Mesh:
            for (const Vector3& v : *s.vertices) add(v);
            break;
        case ColliderShape::Kind::Terrain: {
            float lo = 0, hi = 0;
            // Without samples the terrain is a flat box at height 0.
            if (s.heights && !s.heights->empty()) {
                auto [mn, mx] = std::minmax_element(s.heights->begin(), s.heights->end());
                lo = *mn * s.size.y;
                hi = *mx * s.size.y;
            }
            // Only the position counts here, as the terrain's low X and Z corner; rotation and
            // scale are not applied.
            Vector3 p = transform()->position();
            b = Bounds(p + Vector3(0, lo, 0), Vector3::zero);
            b.Encapsulate(p + Vector3(s.size.x, hi, s.size.z));
            first = false;
            break;
        }
    }
    return first ? Bounds(transform()->position(), Vector3::zero) : b;
}

void Collider::AppendCapsule(const Matrix4x4& toWorld, const Vector3& a, const Vector3& b, float radius,
                             std::vector<Vector3>& worldVertices, std::vector<int>& indices) {
    constexpr int kSegments = 12;
    constexpr int kRingsPerCap = 4;
    Vector3 axis = b - a;
    Vector3 up = axis.sqrMagnitude() > 1e-12f ? axis.normalized() : Vector3::up;
    // The cross product with up fades to nothing for a near-vertical axis, so right takes over
    // there.
    Vector3 side = std::fabs(up.y) < 0.9f ? Vector3::Cross(up, Vector3::up).normalized()
                                          : Vector3::Cross(up, Vector3::right).normalized();
    Vector3 fwd = Vector3::Cross(up, side);
    Vector3 centre = (a + b) * 0.5f;
    // Rings from the top pole down: the top cap around b, then the bottom cap around a.
    std::vector<std::pair<Vector3, float>> rings;  // ring centre, ring radius
    for (int k = 0; k <= kRingsPerCap; ++k) {
        float t = Mathf::PI * 0.5f * static_cast<float>(k) / kRingsPerCap;
        rings.emplace_back(b + up * (radius * std::cos(t)), radius * std::sin(t));
    }
    // Starts again at the equator, now around a, so the band between the two caps forms the
    // straight side.
    for (int k = 0; k <= kRingsPerCap; ++k) {
        float t = Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(k) / kRingsPerCap;
        rings.emplace_back(a + up * (radius * std::cos(t)), radius * std::sin(t));
    }
    // The vectors may already hold other geometry, so indices count from here.
    int base = static_cast<int>(worldVertices.size());
    for (auto& [c, r] : rings)
        for (int j = 0; j < kSegments; ++j) {
            float ang = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
            worldVertices.push_back(toWorld.MultiplyPoint3x4(c + (side * std::cos(ang) + fwd * std::sin(ang)) * r));
        }
    // Measured after the transform, so the outward test in tri also holds under a mirroring scale.
    Vector3 worldCentre = toWorld.MultiplyPoint3x4(centre);
    auto tri = [&](int i0, int i1, int i2) {
        const Vector3& p0 = worldVertices[static_cast<size_t>(i0)];
        const Vector3& p1 = worldVertices[static_cast<size_t>(i1)];
        const Vector3& p2 = worldVertices[static_cast<size_t>(i2)];
        Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
        if (n.sqrMagnitude() < 1e-14f) return;  // at a pole
        // Front faces point outwards.
        if (Vector3::Dot(n, (p0 + p1 + p2) / 3.0f - worldCentre) < 0) std::swap(i1, i2);
        indices.insert(indices.end(), {i0, i1, i2});
    };
    for (size_t k = 0; k + 1 < rings.size(); ++k)
        for (int j = 0; j < kSegments; ++j) {
            int j1 = (j + 1) % kSegments;
            int r0 = base + static_cast<int>(k) * kSegments, r1 = r0 + kSegments;
            tri(r0 + j, r1 + j, r1 + j1);
            tri(r0 + j, r1 + j1, r0 + j1);
        }
}

}  // namespace Engine

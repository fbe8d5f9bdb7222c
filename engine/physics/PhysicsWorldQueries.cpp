// The physics world's queries: rays, sphere casts, overlaps and the character controller's sweeps.
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cfloat>

#include "engine/physics/MeshCollider.h"

namespace Engine {

namespace {

// Closest point to p on triangle abc (Ericson, Real-Time Collision Detection 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // The six dot products place p in the region of a corner, an edge or the face, tested in turn;
    // each return gives the closest point for its region.
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // vc is the unscaled weight of c; when it is not positive, p lies beyond edge ab. With a
    // (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so the
    // result is a + ab * 4/16 = (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only the face is left, and the three weights are scaled to sum to 1. In the same triangle p
    // (1,1,5) gives va 128, vb 64 and vc 64, hence (1,1,0).
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A segment of almost no length, such as the core of a capsule as short as a sphere, would
    // divide by nearly zero; either end will do.
    if (len2 < 1e-12f) return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

}  // namespace

// Whether p lies inside the collider (mesh and terrain colliders have no inside).
bool PhysicsWorld::Impl::ContainsPoint(const ColliderEntry& e, const Vector3& p) {
    // The comparisons are strict, so a point exactly on the surface is outside. A ray that starts
    // on a face can therefore still hit that collider.
    switch (e.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 l = Quaternion::Inverse(e.worldRotation) * (p - e.worldCenter);
            return std::fabs(l.x) < e.halfExtents.x && std::fabs(l.y) < e.halfExtents.y &&
                   std::fabs(l.z) < e.halfExtents.z;
        }
        case ColliderShape::Kind::Sphere:
            return (p - e.worldCenter).sqrMagnitude() < e.radius * e.radius;
        case ColliderShape::Kind::Capsule: {
            Vector3 a, b;
            Segment(e, a, b);
            return (p - ClosestOnSegment(p, a, b)).sqrMagnitude() < e.radius * e.radius;
        }
        default:
            return false;
    }
}

// Gives the ends of the capsule's core, without the round caps. Axis 0 is x, 2 is z and any other
// value y. An unrotated capsule centred at (0,1,0) with axis 1 and halfSegment 0.5 runs from
// (0,0.5,0) to (0,1.5,0).
void PhysicsWorld::Impl::Segment(const ColliderEntry& e, Vector3& a, Vector3& b) {
    Vector3 axis = e.axis == 0 ? Vector3::right : e.axis == 2 ? Vector3::forward : Vector3::up;
    Vector3 d = e.worldRotation * axis * e.halfSegment;
    a = e.worldCenter - d;
    b = e.worldCenter + d;
}

// Whether a sphere at c of radius r overlaps the collider.
bool PhysicsWorld::Impl::SphereOverlaps(const ColliderEntry& e, const Vector3& c, float r) const {
    switch (e.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 l = Abs(Quaternion::Inverse(e.worldRotation) * (c - e.worldCenter));
            // What is left after taking off the half extents is the offset from the box's surface,
            // zero on the axes where the centre is within it. For half extents of 1, l (1.3,0.5,0)
            // leaves (0.3,0,0), and 0.09 is less than 0.25 for a radius of 0.5. A centre inside
            // the box leaves zero and overlaps.
            Vector3 out = Vector3::Max(l - e.halfExtents, Vector3::zero);
            return out.sqrMagnitude() < r * r;
        }
        case ColliderShape::Kind::Sphere: {
            float rr = e.radius + r;
            return (c - e.worldCenter).sqrMagnitude() < rr * rr;
        }
        case ColliderShape::Kind::Capsule: {
            Vector3 a, b;
            Segment(e, a, b);
            float rr = e.radius + r;
            return (c - ClosestOnSegment(c, a, b)).sqrMagnitude() < rr * rr;
        }
        case ColliderShape::Kind::Mesh:
        case ColliderShape::Kind::Terrain:
            return ConcaveSphereOverlap(e, c, r);
    }
    return false;
}

bool PhysicsWorld::Impl::ConcaveSphereOverlap(const ColliderEntry& e, const Vector3& c, float r) const {
    // The cast also yields null when no shape has been built, so such a collider overlaps nothing.
    auto* concave = dynamic_cast<btConcaveShape*>(e.shape.get());
    if (!concave) return false;
    // The sphere is moved into the shape's frame once, rather than each triangle into the world.
    // The radius stays as it is because the frame only rotates and shifts.
    Vector3 local = Quaternion::Inverse(e.worldRotation) * (c - e.worldCenter);
    struct Probe : btTriangleCallback {
        Vector3 p;
        float r2 = 0;
        bool hit = false;
        void processTriangle(btVector3* t, int, int) override {
            // The triangle walk cannot be broken off, so after a hit the remaining triangles are
            // just skipped.
            if (hit) return;
            Vector3 q = ClosestOnTriangle(p, EV(t[0]), EV(t[1]), EV(t[2]));
            if ((q - p).sqrMagnitude() < r2) hit = true;
        }
    } probe;
    probe.p = local;
    probe.r2 = r * r;
    btVector3 lo = BV(local) - btVector3(r, r, r), hi = BV(local) + btVector3(r, r, r);
    concave->processAllTriangles(&probe, lo, hi);
    return probe.hit;
}

// World-space corners of a mesh collider's triangle (scaled data in the shape's frame).
bool PhysicsWorld::Impl::MeshTriangle(const ColliderEntry& e, int tri, Vector3& a, Vector3& b, Vector3& c) const {
    // Needs all three indices of the triangle to exist. The -1 that hits use for "no triangle" is
    // refused here too, and the outputs are then left untouched.
    if (e.kind != ColliderShape::Kind::Mesh || tri < 0 || static_cast<size_t>(tri) * 3 + 2 >= e.meshIndices.size())
        return false;
    auto vert = [&](int i) {
        // Each index names a vertex, and a vertex takes three floats: index 5 starts at float 15.
        size_t k = static_cast<size_t>(e.meshIndices[static_cast<size_t>(tri) * 3 + static_cast<size_t>(i)]) * 3;
        Vector3 l(e.meshVertices[k], e.meshVertices[k + 1], e.meshVertices[k + 2]);
        return e.worldCenter + e.worldRotation * l;
    };
    a = vert(0);
    b = vert(1);
    c = vert(2);
    return true;
}

// UseGlobal follows the world's setting, Collide accepts triggers whatever it says, and any other
// value refuses them. The filter's single collider stays unset.
PhysicsWorld::Impl::Filter PhysicsWorld::Impl::MakeFilter(int mask, QueryTriggerInteraction q) const {
    Filter f;
    f.mask = mask;
    f.triggers = q == QueryTriggerInteraction::Collide ||
                 (q == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
    return f;
}

// Keeps the nearest accepted hit. Lowering m_closestHitFraction with each one lets Bullet and
// RayWalk drop anything farther, and a null best.entry at the end means nothing was hit.
struct PhysicsWorld::Impl::ClosestRay : btCollisionWorld::RayResultCallback {
    const Impl* impl;
    Filter filter;
    Vector3 origin;
    StartCache starts;
    RayHitRecord best;
    bool needsCollision(btBroadphaseProxy* p) const override {
        // Passes a whole object if one of its colliders is accepted; addSingleResult then filters
        // the collider actually hit.
        return filter.AcceptObject(static_cast<btCollisionObject*>(p->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // With a single-collider filter the ray is cast at that collider's shape alone, not at its
        // body's compound. No child index comes back to identify it, so the filter supplies the
        // entry.
        ColliderEntry* e =
            filter.only ? const_cast<ColliderEntry*>(filter.only) : EntryOf(r.m_collisionObject, r.m_localShapeInfo);
        if (!filter.Accept(e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // Colliders that contain the origin are passed through, so a ray cast from inside one
        // reports what lies beyond. The test runs once per collider and is remembered.
        if (starts.Check(e, [&] { return ContainsPoint(*e, origin); })) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best.entry = e;
        best.fraction = r.m_hitFraction;
        best.normal = EV(normalInWorldSpace ? r.m_hitNormalLocal
                                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // For other kinds the index may be a child's place in a compound body, which must not be
        // reported as a triangle.
        best.triangle =
            (e->kind == ColliderShape::Kind::Mesh && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }
};

// Keeps one record per collider, its nearest hit, and never lowers m_closestHitFraction, so the
// ray goes on through everything it meets.
struct PhysicsWorld::Impl::AllRays : btCollisionWorld::RayResultCallback {
    const Impl* impl;
    Filter filter;
    Vector3 origin;
    StartCache starts;
    std::vector<RayHitRecord> hits;
    bool needsCollision(btBroadphaseProxy* p) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(p->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = EntryOf(r.m_collisionObject, r.m_localShapeInfo);
        if (!filter.Accept(e)) return m_closestHitFraction;
        if (starts.Check(e, [&] { return ContainsPoint(*e, origin); })) return m_closestHitFraction;
        RayHitRecord* rec = nullptr;
        for (auto& h : hits)
            if (h.entry == e) rec = &h;
        // A mesh can be crossed several times, and each crossing arrives as its own result in no
        // promised order; a later one replaces the record only if it is nearer.
        if (rec && rec->fraction <= r.m_hitFraction) return m_closestHitFraction;
        if (!rec) rec = &hits.emplace_back();
        rec->entry = e;
        rec->fraction = r.m_hitFraction;
        rec->normal = EV(normalInWorldSpace ? r.m_hitNormalLocal
                                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        rec->triangle =
            (e->kind == ColliderShape::Kind::Mesh && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep going: every collider on the ray
    }
};

void PhysicsWorld::Impl::FillHit(const RayHitRecord& rec, const Vector3& from, const Vector3& to, float length,
                                 RaycastHit& hit) const {
    // Clearing the hit first keeps values from an earlier query out of the fields not set below.
    hit = RaycastHit();
    Vector3 p = Vector3::LerpUnclamped(from, to, rec.fraction);
    hit.set_point(p);
    hit.set_normal(rec.normal.normalized());
    hit.set_distance(rec.fraction * length);
    hit.set_collider(rec.entry->collider);
    hit.set_triangleIndex(rec.triangle);
    Vector3 a, b, c;
    if (rec.triangle >= 0 && MeshTriangle(*rec.entry, rec.triangle, a, b, c)) {
        // n is perpendicular to the triangle, and the value named area is its squared length. Each
        // weight compares the part of the triangle opposite a corner with the whole: for a
        // (0,0,0), b (1,0,0), c (0,1,0) and p (0.25,0.25,0), u is 0.5 for a, v is 0.25 for b, and
        // c gets the remaining 0.25.
        Vector3 n = Vector3::Cross(b - a, c - a);
        float area = n.sqrMagnitude();
        // A triangle with almost no area has no usable weights, so the hit keeps its default
        // coordinate.
        if (area > 1e-20f) {
            float u = Vector3::Dot(Vector3::Cross(c - b, p - b), n) / area;
            float v = Vector3::Dot(Vector3::Cross(a - c, p - c), n) / area;
            hit.set_barycentricCoordinate(Vector3(u, v, 1.0f - u - v));
        }
    }
}

// The world's ray walk, with boxes standing alone tested exactly by their slabs: Bullet's GJK
// ray-convex test is accurate but slow, and most of a house is boxes.
struct PhysicsWorld::Impl::RayWalk : btBroadphaseRayCallback {
    btVector3 from, to;
    btCollisionWorld::RayResultCallback& cb;
    // Fills in what Bullet's broadphase needs for its own box tests: the inverse of the unit
    // direction, its signs, and the length as the limit. A zero component gets a huge inverse
    // instead of a division by zero, and a ray of no length keeps its zero direction.
    RayWalk(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& c) : from(f), to(t), cb(c) {
        btVector3 d = (to - from);
        btScalar len = d.length();
        if (len > 0) d /= len;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = len;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at 0, so the remaining objects need no test.
        if (cb.m_closestHitFraction == 0) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb.needsCollision(o->getBroadphaseHandle())) return true;
        // Only a box standing alone has the entry as its user pointer and a box as its shape. A
        // body's user pointer is a BodyEntry, so the index must be checked before the cast.
        if (o->getUserIndex() == kStandalone && o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
            Box(*static_cast<ColliderEntry*>(o->getUserPointer()), o);
        else
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), o, o->getCollisionShape(),
                                            o->getWorldTransform(), cb);
        return true;
    }
    // Slabs in the box's own frame; a ray starting inside reports nothing, as the convex test.
    void Box(const ColliderEntry& e, const btCollisionObject* o) {
        Quaternion inv = Quaternion::Inverse(e.worldRotation);
        Vector3 a = inv * (EV(from) - e.worldCenter), b = inv * (EV(to) - e.worldCenter);
        Vector3 d = b - a;
        // t0 and t1 bound the part of the ray inside the slabs seen so far, as fractions of its
        // length; axis and sign remember the face where it entered.
        float t0 = 0, t1 = 1;
        int axis = -1;
        float sign = 0;
        for (int i = 0; i < 3; ++i) {
            float h = e.halfExtents[i];
            // A ray parallel to this pair of faces either runs outside them and misses, or puts no
            // limit on the interval.
            if (std::fabs(d[i]) < 1e-12f) {
                if (a[i] < -h || a[i] > h) return;
                continue;
            }
            // n and f are where the ray crosses the lower and upper face. With h 1, going from -3
            // to 5, n is 2/8 = 0.25 and f is 4/8 = 0.5: it enters by the lower face, whose outward
            // sign is -1. Travelling the other way the two swap, and it enters by the upper face.
            float n = (-h - a[i]) / d[i], f = (h - a[i]) / d[i];
            float s = -1;
            if (n > f) {
                std::swap(n, f);
                s = 1;
            }
            if (n > t0 || (axis < 0 && n == t0)) {  // a start on the face hits it at 0
                t0 = n;
                axis = i;
                sign = s;
            }
            t1 = std::min(t1, f);
            // It leaves one slab before entering another, so it passes the box by.
            if (t0 > t1) return;
        }
        // No axis means no face was crossed from outside: the start is within the box.
        if (axis < 0 || t0 >= cb.m_closestHitFraction) return;
        Vector3 local;
        local[axis] = sign;
        btCollisionWorld::LocalRayResult r(o, nullptr, BV(e.worldRotation * local), t0);
        cb.addSingleResult(r, true);
    }
};

bool PhysicsWorld::Impl::RayLength(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& dir,
                                   float& len) {
    // NaN or infinite vectors are refused before they reach Bullet, as is a negative distance. An
    // infinite distance is allowed and cut to kMaxQueryDistance below.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0) return false;
    dir = direction.normalized();
    if (dir == Vector3::zero) return false;
    len = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

bool PhysicsWorld::Impl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Filter& f,
                                 RaycastHit* hit) {
    Vector3 dir;
    float len;
    if (!RayLength(origin, direction, maxDistance, dir, len)) return false;
    // Moved transforms must reach the Bullet objects and entries before any pose is read, or the
    // ray would test old positions. Input is checked first, so a refused ray costs no sync.
    Sync();
    Vector3 to = origin + dir * len;
    ClosestRay cb;
    cb.impl = this;
    cb.filter = f;
    cb.origin = origin;
    // GJK for convex shapes: Bullet's faster sub-simplex test misses thin wide boxes (floors) by up to 1 cm.
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    // One collider is tested directly, without the broadphase. The layer mask and trigger option
    // play no part, because Accept compares only the entry.
    if (f.only) {
        const ColliderEntry& e = *f.only;
        const btCollisionObject* o = e.body ? static_cast<btCollisionObject*>(e.body->body.get()) : e.object.get();
        if (!o) return false;
        // Takes the same route as a full raycast would for this box, so both give the same answer
        // for the same ray.
        if (!e.body && e.kind == ColliderShape::Kind::Box && e.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            RayWalk walk(BV(origin), BV(to), cb);  // the world's exact slab test
            walk.Box(e, o);
            if (!cb.best.entry) return false;
            if (hit) FillHit(cb.best, origin, to, len, *hit);
            return true;
        }
        // The collider's own shape is passed with its own world frame, so its siblings on the same
        // body are not tested. The object is there only to be named in the result.
        btCollisionWorld::rayTestSingle(
            btTransform(btQuaternion::getIdentity(), BV(origin)), btTransform(btQuaternion::getIdentity(), BV(to)),
            const_cast<btCollisionObject*>(o), e.shape.get(), BT(e.worldCenter, e.worldRotation), cb);
    } else {
        RayWalk walk(BV(origin), BV(to), cb);
        world.getBroadphase()->rayTest(BV(origin), BV(to), walk);
    }
    if (!cb.best.entry) return false;
    if (hit) FillHit(cb.best, origin, to, len, *hit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::Impl::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                       float maxDistance, const Filter& f) {
    Vector3 dir;
    float len;
    std::vector<RaycastHit> out;
    if (!RayLength(origin, direction, maxDistance, dir, len)) return out;
    Sync();
    Vector3 to = origin + dir * len;
    AllRays cb;
    cb.impl = this;
    cb.filter = f;
    cb.origin = origin;
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    RayWalk walk(BV(origin), BV(to), cb);
    world.getBroadphase()->rayTest(BV(origin), BV(to), walk);
    out.resize(cb.hits.size());
    // The hits stay in the order in which the walk first met their colliders; nothing sorts them
    // by distance.
    for (size_t i = 0; i < cb.hits.size(); ++i) FillHit(cb.hits[i], origin, to, len, out[i]);
    return out;
}

// The sphere's counterpart of ClosestRay: it narrows m_closestHitFraction in the same way, but
// leaves out colliders the sphere already overlaps at the start.
struct PhysicsWorld::Impl::ClosestSweep : btCollisionWorld::ConvexResultCallback {
    const Impl* impl;
    Filter filter;
    Vector3 origin;
    float radius = 0;
    Vector3 dir;
    StartCache starts;
    ColliderEntry* best = nullptr;
    Vector3 normal, point;
    int triangle = -1;
    bool needsCollision(btBroadphaseProxy* p) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(p->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = EntryOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!filter.Accept(e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int tri =
            (e->kind == ColliderShape::Kind::Mesh && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
        // A triangle whose normal points along the motion is being met from behind. It is skipped,
        // as the rays skip back faces through their flags, and the rest of the mesh may still be
        // hit.
        if (tri >= 0) {
            Vector3 a, b, c;
            if (impl->MeshTriangle(*e, tri, a, b, c) && Vector3::Dot(Vector3::Cross(b - a, c - a), dir) >= 0)
                return m_closestHitFraction;  // a back face
        }
        if (starts.Check(e, [&] { return impl->SphereOverlaps(*e, origin, radius); })) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        best = e;
        triangle = tri;
        normal = EV(normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        point = EV(r.m_hitPointLocal);
        return m_closestHitFraction;
    }
};

bool PhysicsWorld::Impl::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                    const Filter& f, RaycastHit* hit) {
    Vector3 dir;
    float len;
    // Written as !(radius > 0) so that a NaN radius fails as well as zero and negative ones.
    if (!RayLength(origin, direction, maxDistance, dir, len) || !(radius > 0) || !std::isfinite(radius)) return false;
    Sync();
    btSphereShape sphere(radius);
    ClosestSweep cb;
    cb.impl = this;
    cb.filter = f;
    cb.origin = origin;
    cb.radius = radius;
    cb.dir = dir;
    btTransform from(btQuaternion::getIdentity(), BV(origin));
    btTransform to(btQuaternion::getIdentity(), BV(origin + dir * len));
    world.convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.best) return false;
    if (hit) {
        *hit = RaycastHit();
        hit->set_point(cb.point);
        Vector3 n = cb.normal.normalized();
        // The reported normal is made to face against the sweep, whichever way Bullet gave it.
        if (Vector3::Dot(n, dir) > 0) n = -n;
        hit->set_normal(n);
        // This is how far the sphere's centre travels before touching, not the distance from the
        // origin to the contact point: a fraction of 0.25 over 10 units gives 2.5.
        hit->set_distance(cb.m_closestHitFraction * len);
        hit->set_collider(cb.best->collider);
        hit->set_triangleIndex(cb.triangle);
    }
    return true;
}

// Gathers the colliders touching a probe shape, each listed once however many contact points it
// has.
struct PhysicsWorld::Impl::OverlapCollector : btCollisionWorld::ContactResultCallback {
    Filter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderEntry*> found;
    bool stopAtFirst = false;
    bool needsCollision(btBroadphaseProxy* p) const override {
        // Bullet's contact test cannot be broken off, so once something is found every further
        // object is refused.
        if (stopAtFirst && !found.empty()) return false;
        return filter.AcceptObject(static_cast<btCollisionObject*>(p->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the probe as either side, so the other object and its index are picked
        // by comparing with the probe.
        bool probeIs0 = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderEntry* e = EntryOf(other, probeIs0 ? index1 : index0);
        // A positive distance means the shapes are near but still apart.
        if (cp.getDistance() > 0 || !filter.Accept(e)) return 0;
        if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
        return 0;
    }
};

// The probe is never added to the world; it only lends the shape and pose to the test. Even with
// first set the result can hold several colliders, since one body may report more than one before
// the next object is refused.
std::vector<ColliderEntry*> PhysicsWorld::Impl::Overlap(btConvexShape& shape, const btTransform& pose, const Filter& f,
                                                        bool first) {
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb;
    cb.filter = f;
    cb.probe = &probe;
    cb.stopAtFirst = first;
    world.contactTest(&probe, cb);
    return cb.found;
}

// Keeps the nearest collider that stops the controller. Bullet's sweeps and the exact hits found
// in SweepController both go through addSingleResult, so the same rules decide either way.
struct PhysicsWorld::Impl::ControllerSweepCallback : btCollisionWorld::ConvexResultCallback {
    const Impl* impl;
    const ColliderEntry* self;
    Vector3 delta;
    ColliderEntry* best = nullptr;
    Vector3 normal, point;
    bool needsCollision(btBroadphaseProxy* p) const override {
        bool any = false;
        ForEachCollider(static_cast<btCollisionObject*>(p->m_clientObject),
                        [&](ColliderEntry* e) { any = any || impl->Blocks(self, e); });
        return any;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = EntryOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!e || !impl->Blocks(self, e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Vector3 n =
            EV(normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        n = n.normalized();
        // Contacts that the motion does not press into are dropped, so a controller can slide
        // along what it touches: moving by (1,0,0) over a floor with normal (0,1,0) gives 0, and
        // the floor does not stop it.
        if (Vector3::Dot(n, delta) >= 0) return m_closestHitFraction;  // moving away from it
        m_closestHitFraction = r.m_hitFraction;
        best = e;
        normal = n;
        point = EV(r.m_hitPointLocal);
        return m_closestHitFraction;
    }
};

// Whether a solid collider stops the controller.
bool PhysicsWorld::Impl::Blocks(const ColliderEntry* self, const ColliderEntry* e) const {
    if (!e || e == self || e->trigger) return false;
    if (e->collider->gameObject() == self->collider->gameObject()) return false;
    if (!settings.LayersCollide(self->collider->gameObject()->layer(), e->collider->gameObject()->layer()))
        return false;
    return !Ignored(self, e);
}

btCapsuleShape PhysicsWorld::Impl::CapsuleBetween(const Vector3& bottom, const Vector3& top, float radius) {
    // bottom and top are the centres of the end spheres, and Bullet's height is the distance
    // between them. With a bottom at 0.3, a top at 1.5 and a radius of 0.3 the height is 1.2 and
    // the whole capsule 1.8 tall. Bullet's capsule stands along y, so the two points must lie one
    // above the other.
    return btCapsuleShape(radius, std::max(0.0f, (top - bottom).magnitude()));
}

// Sweeps the capsule by delta and reports the nearest blocking collider, leaving hit untouched
// when there is none. It does not sync: poses are those of the last sync, which
// BeginControllerMove runs before a move.
bool PhysicsWorld::SweepController(const CharacterController* cc, const Vector3& bottom, const Vector3& top,
                                   float radius, const Vector3& delta, ControllerSweepHit& hit) {
    const ColliderEntry* self = cc->entry_;
    float len = delta.magnitude();
    // The length test lets NaN through, as comparisons with NaN are false; Finite catches it.
    if (len < 1e-7f || !Finite(delta)) return false;
    btCapsuleShape capsule = Impl::CapsuleBetween(bottom, top, radius);
    Vector3 mid = (bottom + top) * 0.5f;
    Impl::ControllerSweepCallback cb;
    cb.impl = impl_.get();
    cb.self = self;
    cb.delta = delta;
    ColliderEntry probeEntry;  // a controller outside the world still collides with it
    if (!self) {
        probeEntry.collider = const_cast<CharacterController*>(cc);
        cb.self = &probeEntry;
    }
    btTransform from(btQuaternion::getIdentity(), BV(mid));
    btTransform to(btQuaternion::getIdentity(), BV(mid + delta));
    auto& move = impl_->move;
    btVector3 lo0, hi0, lo1, hi1;
    capsule.getAabb(from, lo0, hi0);
    capsule.getAabb(to, lo1, hi1);
    // The two boxes are merged into one that covers the capsule along the whole motion.
    lo0.setMin(lo1);
    hi0.setMax(hi1);
    // The gathered candidates are complete only within the region given to BeginControllerMove for
    // this same controller. A sweep reaching outside it could miss something there, so it goes to
    // the whole world instead.
    if (move.cc == cc && cc && lo0.x() >= move.lo.x() && lo0.y() >= move.lo.y() && lo0.z() >= move.lo.z() &&
        hi0.x() <= move.hi.x() && hi0.y() <= move.hi.y() && hi0.z() <= move.hi.z()) {
        // What the world's sweep does, over the move's candidates only.
        for (btCollisionObject* o : move.objects) {
            if (cb.m_closestHitFraction == 0) break;
            const btBroadphaseProxy* p = o->getBroadphaseHandle();
            // An object without a handle has left the broadphase since it was gathered. The others
            // are cut down to those whose bounds meet this sweep, which is usually much smaller
            // than the region.
            if (!p || !TestAabbAgainstAabb2(lo0, hi0, p->m_aabbMin, p->m_aabbMax)) continue;
            if (o->getUserIndex() == kStandalone) {
                const auto& e = *static_cast<const ColliderEntry*>(o->getUserPointer());
                // The exact tests run from cheapest to most general, and each one that settles the
                // case saves Bullet's cast.
                if (Impl::BoxOutOfReach(e, bottom, top, radius, delta)) continue;
                float fraction = 0;
                Vector3 point;
                // True means the case is settled even when the box is not reached: a fraction
                // above 1 adds no hit, and the box is skipped either way.
                if (Impl::LandsOnBox(e, bottom, radius, delta, fraction)) {
                    if (fraction <= 1.0f) {
                        // The lowest point of the bottom sphere at the moment it lands.
                        point = bottom + delta * fraction - Vector3::up * radius;
                        btCollisionWorld::LocalConvexResult r(o, nullptr, btVector3(0, 1, 0), BV(point), fraction);
                        cb.addSingleResult(r, true);
                    }
                    continue;
                }
                Vector3 n;
                auto swept = Impl::SweepExactly(e, bottom, top, radius, delta, fraction, n, point);
                if (swept == Impl::Sweep::Miss) continue;
                if (swept == Impl::Sweep::Hit) {
                    if (fraction < cb.m_closestHitFraction) {
                        btCollisionWorld::LocalConvexResult r(o, nullptr, BV(n), BV(point), fraction);
                        cb.addSingleResult(r, true);
                    }
                    continue;
                }
            }
            // Bodies with compound shapes, meshes, terrain and whatever the exact sweep left
            // undecided are cast by Bullet.
            btCollisionWorld::objectQuerySingle(&capsule, from, to, o, o->getCollisionShape(), o->getWorldTransform(),
                                                cb, 0.0f);
        }
    } else {
        impl_->world.convexSweepTest(&capsule, from, to, cb, 0.0f);
    }
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    hit.normal = cb.normal;
    hit.point = cb.point;
    hit.distance = cb.m_closestHitFraction * len;
    return true;
}

// Whether a standalone box's face plane keeps the swept capsule off it: clear of it by more
// than the sweep's contact tolerance all the way, or resting on it (at no distance) and not
// moving towards it. The sweep could then report nothing, or only a contact the move leaves.
bool PhysicsWorld::Impl::BoxOutOfReach(const ColliderEntry& e, const Vector3& bottom, const Vector3& top, float radius,
                                       const Vector3& delta) {
    if (e.kind != ColliderShape::Kind::Box || !e.shape || e.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    constexpr float kClear = 0.002f;  // twice the convex cast's contact tolerance
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    // Looks for one of the box's axes along which the two shapes stay apart; a single one is
    // proof. Finding none proves nothing, so false only means that another test must decide.
    for (int i = 0; i < 3; ++i) {
        Vector3 a = e.worldRotation * axes[i];
        float c = Vector3::Dot(e.worldCenter, a);
        float boxLo = c - e.halfExtents[i], boxHi = c + e.halfExtents[i];
        float s0 = Vector3::Dot(bottom, a), s1 = Vector3::Dot(top, a);
        // The capsule's span along the axis: its core's two ends projected, then widened by the
        // radius.
        float lo = std::min(s0, s1) - radius, hi = std::max(s0, s1) + radius;
        float d = Vector3::Dot(delta, a);
        // The span grows only on the side it moves towards. For a floor with its top at 0 and a
        // capsule whose low end is at 0.5, a fall of 0.4 ends at 0.1 and clears it, while a fall
        // of 0.6 does not.
        float sweptLo = lo + std::min(d, 0.0f), sweptHi = hi + std::max(d, 0.0f);
        if (sweptLo > boxHi + kClear || sweptHi < boxLo - kClear) return true;
        // Covers walking on a floor, where the low end equals the face and d is 0. With a zero
        // delta, as ControllerPenetration passes, it asks just whether the spans are apart or
        // touching.
        if ((lo >= boxHi && d >= 0) || (hi <= boxLo && d <= 0)) return true;
    }
    return false;
}

// A capsule falling straight onto the flat top of an upright box, its lowest sphere wholly
// above the face: it lands where the sphere's lowest point meets the face. False when the
// case is any other (the convex cast decides); fraction above 1: it does not get there.
bool PhysicsWorld::Impl::LandsOnBox(const ColliderEntry& e, const Vector3& bottom, float radius, const Vector3& delta,
                                    float& fraction) {
    if (e.kind != ColliderShape::Kind::Box || !e.shape || e.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    // Even the slightest sideways motion leaves the case to the other tests; the negated
    // comparison also turns away a NaN fall.
    if (delta.x != 0 || delta.z != 0 || !(delta.y < 0)) return false;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    int vertical = -1;
    // Any of the box's own axes may be the upright one, so a box lying on its side or upside down
    // still qualifies as long as one axis is vertical.
    for (int i = 0; i < 3; ++i)
        if (std::fabs((e.worldRotation * axes[i]).y) > 1.0f - 1e-6f) vertical = i;
    if (vertical < 0) return false;
    // Bullet rounds a box's edges by its margin: the flat part of the face is inset by it.
    float margin = e.shape->getMargin();
    Vector3 local = Quaternion::Inverse(e.worldRotation) * (bottom - e.worldCenter);
    // The sphere's centre must be over the flat part on both other axes: with a half extent of 1
    // and a margin of 0.04, at most 0.96 from the middle.
    for (int i = 0; i < 3; ++i)
        if (i != vertical && std::fabs(local[i]) > e.halfExtents[i] - margin) return false;
    // A negative gap means the sphere already reaches below the face, so this simple answer does
    // not hold.
    float gap = bottom.y - radius - (e.worldCenter.y + e.halfExtents[vertical]);
    if (gap < 0) return false;
    // A gap of 0.1 and a fall of 0.4 land at 0.25; a gap of 0.6 gives 1.5, past the end of the
    // move.
    fraction = gap / -delta.y;
    return true;
}

namespace {

// Bullet's convex cast: from the gap at the start, advance by the gap over the closing speed
// until within its contact tolerance; nothing when the shapes move apart. gap(lambda, dist, n)
// gives the gap at lambda and the normal towards the capsule, false when the cores touch.
template <class Gap>
PhysicsWorld::Impl::Sweep Advance(Gap&& gap, const Vector3& d, float& fraction, Vector3& n) {
    using Sweep = PhysicsWorld::Impl::Sweep;
    constexpr float kTolerance = 0.001f;
    constexpr int kMaxIterations = 64;
    float dist = 0, lambda = 0, last = 0;
    if (!gap(0.0f, dist, n)) return Sweep::Undecided;
    // Asked before the loop as well, because the loop is skipped when the shapes start within the
    // tolerance. Shapes that start there and close in are a hit at fraction 0.
    if (-Vector3::Dot(d, n) <= FLT_EPSILON) return Sweep::Miss;
    for (int i = 0; dist > kTolerance; ++i) {
        float closing = -Vector3::Dot(d, n);
        if (closing <= FLT_EPSILON) return Sweep::Miss;
        // d is the whole motion, so a distance over its closing speed is already a fraction of it:
        // a gap of 0.5 against a closing speed of 2 moves lambda on by 0.25.
        lambda += dist / closing;
        // Past 1 the motion ends before contact, and a step that does not advance lambda would
        // only repeat itself.
        if (lambda > 1.0f || lambda < 0.0f || lambda <= last) return Sweep::Miss;
        last = lambda;
        if (!gap(lambda, dist, n)) return Sweep::Undecided;
        if (i >= kMaxIterations) return Sweep::Miss;
    }
    fraction = lambda;
    return Sweep::Hit;
}

// Where a contact between parallel cores lies along their axis: the span where the capsule's
// segment [at + min(w, 0), at + max(w, 0)] and the core [lo, hi] meet; its middle stands for it
// (a wall beside the body touches it along a line).
float SpanMiddle(float at, float w, float lo, float hi) {
    // With at 0, w 1.2 and a core from -1 to 1, the shared span is 0 to 1 and the middle 0.5. When
    // at was clamped to an end of the stretched core, the span shrinks to a single end of the real
    // one.
    float a = std::max(lo, at + std::min(w, 0.0f)), b = std::min(hi, at + std::max(w, 0.0f));
    return 0.5f * (a + b);
}

}  // namespace

// The convex cast of the upright capsule against a standalone box, sphere or capsule, with the
// closest points found exactly instead of by GJK. Relative to the other core, the capsule's
// segment from bottom to top is its bottom point against the core stretched back by the segment:
// a box stretched along the axis the segment lies on, or a segment when the other core is a
// point or a segment parallel to it. Undecided for anything else (Bullet's cast decides).
PhysicsWorld::Impl::Sweep PhysicsWorld::Impl::SweepExactly(const ColliderEntry& e, const Vector3& bottom,
                                                           const Vector3& top, float radius, const Vector3& delta,
                                                           float& fraction, Vector3& normal, Vector3& point) {
    if (!e.shape) return Sweep::Undecided;
    const int type = e.shape->getShapeType();
    if (e.kind == ColliderShape::Kind::Box && type == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(*e.shape);
        // Bullet's box is a smaller core rounded out by the margin; these are the core's half
        // extents, with the margin already taken off.
        const Vector3 core = EV(box.getImplicitShapeDimensions());
        const float margin = box.getMargin();
        const Quaternion inv = Quaternion::Inverse(e.worldRotation);
        const Vector3 p = inv * (bottom - e.worldCenter);
        Vector3 w = inv * (top - bottom);
        const Vector3 d = inv * delta;
        int axis = 1;
        // Finds the box axis closest to the capsule's segment. A capsule of no height keeps axis 1
        // and passes the check below, as its other components are zero too.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(w[i]) > std::fabs(w[axis])) axis = i;
        const float tolerance = 1e-5f * std::fabs(w[axis]);
        for (int i = 0; i < 3; ++i) {
            if (i == axis) continue;
            // The stretched core is still a box only if the segment runs along one of its axes. A
            // crate turned about the vertical passes, a tilted one does not. The remaining
            // rounding noise is then cleared so that it cannot skew the result.
            if (std::fabs(w[i]) > tolerance) return Sweep::Undecided;
            w[i] = 0.0f;
        }
        Vector3 lo = core * -1.0f, hi = core;
        // The core grows against the segment's direction. With a core from -1 to 1 and w 1.2 it
        // becomes -2.2 to 1: a bottom point at -2.2 has its top at -1, just at the core's
        // underside.
        lo[axis] -= std::max(w[axis], 0.0f);
        hi[axis] -= std::min(w[axis], 0.0f);
        // The surfaces meet when the bottom point is this far from the stretched core.
        const float reach = radius + margin;
        Vector3 nearest, n;
        auto gap = [&](float lambda, float& dist, Vector3& out) {
            Vector3 q = p + d * lambda;
            nearest = Vector3(std::clamp(q.x, lo.x, hi.x), std::clamp(q.y, lo.y, hi.y), std::clamp(q.z, lo.z, hi.z));
            Vector3 v = q - nearest;
            float l = v.magnitude();
            // A point on or in the core gives no direction for a normal, so the cast is left
            // undecided.
            if (l < 1e-5f) return false;
            out = v / l;
            dist = l - reach;
            return true;
        };
        Sweep s = Advance(gap, d, fraction, n);
        if (s != Sweep::Hit) return s;
        // nearest still holds the value from the last gap call, which was made at the fraction of
        // contact.
        Vector3 onBox = nearest;
        // nearest lies on the stretched core and may be off the real box along the axis, so that
        // coordinate is replaced before the point is moved out to the rounded surface.
        onBox[axis] = SpanMiddle(nearest[axis], w[axis], -core[axis], core[axis]);
        normal = e.worldRotation * n;
        point = e.worldCenter + e.worldRotation * (onBox + n * margin);
        return Sweep::Hit;
    }
    const bool sphere = e.kind == ColliderShape::Kind::Sphere && type == SPHERE_SHAPE_PROXYTYPE;
    const bool capsule = e.kind == ColliderShape::Kind::Capsule && type == CAPSULE_SHAPE_PROXYTYPE;
    if (!sphere && !capsule) return Sweep::Undecided;
    // The other core as a segment of half length h along a through the centre.
    const Vector3 w = top - bottom;
    const float wl = w.magnitude();
    // A sphere's core is a point and fits any direction, so the capsule's own axis is taken, or up
    // when the capsule has no height.
    Vector3 a = wl > 0 ? w / wl : Vector3::up;
    float h = 0.0f;
    if (capsule) {
        const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
        a = e.worldRotation * axes[e.axis];
        h = static_cast<const btCapsuleShape&>(*e.shape).getHalfHeight();
        // The cross product grows with the angle between the two axes, so anything but nearly
        // parallel capsules is left to Bullet. The lower bound on the length keeps the tolerance
        // above zero for a very short segment.
        if (Vector3::Cross(a, w).magnitude() > 1e-5f * std::max(wl, 1e-3f)) return Sweep::Undecided;
    }
    // For Bullet's spheres and capsules the margin is the radius, so reach below is the sum of
    // both radii.
    const float margin = e.shape->getMargin();
    const float along = Vector3::Dot(w, a);
    // The same stretching as for the box, in one dimension; along is negative when the other
    // capsule's axis points down. For a sphere and a segment of 1.2 the range is -1.2 to 0.
    const float lo = -h - std::max(along, 0.0f), hi = h - std::min(along, 0.0f);
    const float reach = radius + margin;
    const Vector3 p = bottom - e.worldCenter;
    float nearest = 0;
    Vector3 n;
    auto gap = [&](float lambda, float& dist, Vector3& out) {
        Vector3 q = p + delta * lambda;
        // The closest place on the stretched segment, kept outside the lambda because the contact
        // point needs it after Advance returns.
        nearest = std::clamp(Vector3::Dot(q, a), lo, hi);
        Vector3 v = q - a * nearest;
        float l = v.magnitude();
        if (l < 1e-5f) return false;
        out = v / l;
        dist = l - reach;
        return true;
    };
    Sweep s = Advance(gap, delta, fraction, n);
    if (s != Sweep::Hit) return s;
    normal = n;
    point = e.worldCenter + a * SpanMiddle(nearest, along, -h, h) + n * margin;
    return Sweep::Hit;
}

// Prepares a controller's move: syncs once, then gathers the objects in the region that could
// block it, so the sweeps and penetration tests in between need not search the world. The region
// should cover all the motion; tests reaching beyond it still work, but use the whole world.
// EndControllerMove closes the move.
void PhysicsWorld::BeginControllerMove(const CharacterController* cc, const Vector3& lo, const Vector3& hi) {
    auto& w = *impl_;
    w.Sync();
    auto& move = w.move;
    move.cc = cc;
    move.lo = BV(lo);
    move.hi = BV(hi);
    // The list holds plain pointers to Bullet objects, so one destroyed before EndControllerMove
    // must not remain in it.
    move.objects.clear();
    const ColliderEntry* self = cc->entry_;
    if (!self) {
        move.outside.collider = const_cast<CharacterController*>(cc);
        self = &move.outside;
    }
    struct Gather : btBroadphaseAabbCallback {
        const Impl* impl;
        const ColliderEntry* self;
        std::vector<btCollisionObject*>* out;
        bool process(const btBroadphaseProxy* p) override {
            auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
            bool any = false;
            Impl::ForEachCollider(o, [&](ColliderEntry* e) { any = any || impl->Blocks(self, e); });
            // A body is kept whole if one of its colliders blocks; the callbacks sort out its
            // children later.
            if (any) out->push_back(o);
            return true;
        }
    } gather;
    gather.impl = &w;
    gather.self = self;
    gather.out = &move.objects;
    w.world.getBroadphase()->aabbTest(move.lo, move.hi, gather);
}

void PhysicsWorld::EndControllerMove() {
    // With no controller recorded, later sweeps and penetration tests fail the match and go to the
    // whole world.
    impl_->move.cc = nullptr;
    impl_->move.objects.clear();
}

// Returns the push that would move the capsule out of what it overlaps: the deepest push of each
// blocking collider, summed, or zero when it is clear. Like SweepController it reads the poses of
// the last sync.
Vector3 PhysicsWorld::ControllerPenetration(const CharacterController* cc, const Vector3& bottom, const Vector3& top,
                                            float radius) {
    btCapsuleShape capsule = Impl::CapsuleBetween(bottom, top, radius);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), BV((bottom + top) * 0.5f)));
    struct Collector : btCollisionWorld::ContactResultCallback {
        const Impl* impl;
        const ColliderEntry* self;
        const btCollisionObject* probe;
        std::vector<std::pair<ColliderEntry*, Vector3>> pushes;  // deepest per collider
        bool needsCollision(btBroadphaseProxy* p) const override {
            bool any = false;
            Impl::ForEachCollider(static_cast<btCollisionObject*>(p->m_clientObject),
                                  [&](ColliderEntry* e) { any = any || impl->Blocks(self, e); });
            return any;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            float d = cp.getDistance();
            // Overlaps shallower than this are treated as mere touching, so that a resting capsule
            // is not pushed about by rounding.
            if (d >= -1e-5f) return 0;
            bool probeIs0 = w0->getCollisionObject() == probe;
            ColliderEntry* e = Impl::EntryOf(probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject(),
                                             probeIs0 ? index1 : index0);
            if (!impl->Blocks(self, e)) return 0;
            Vector3 n = EV(cp.m_normalWorldOnB);  // from body 1 towards body 0
            // The normal is turned to point at the capsule and scaled by the depth: with the probe
            // as body 0, a normal of (0,1,0) and a distance of -0.02 give a push of (0,0.02,0).
            Vector3 push = (probeIs0 ? n : -n) * (-d);
            for (auto& [k, v] : pushes)
                if (k == e) {
                    // Points of one collider do not add up: a floor touched in several places
                    // pushes once, by its deepest point.
                    if (push.sqrMagnitude() > v.sqrMagnitude()) v = push;
                    return 0;
                }
            pushes.emplace_back(e, push);
            return 0;
        }
    } cb;
    cb.impl = impl_.get();
    cb.self = cc->entry_;
    cb.probe = &probe;
    ColliderEntry probeEntry;
    if (!cb.self) {
        probeEntry.collider = const_cast<CharacterController*>(cc);
        cb.self = &probeEntry;
    }
    auto& move = impl_->move;
    btVector3 lo, hi;
    capsule.getAabb(probe.getWorldTransform(), lo, hi);
    // The candidates serve only when the capsule's bounds lie within the gathered region, under
    // the same rule as in SweepController.
    if (move.cc == cc && cc && lo.x() >= move.lo.x() && lo.y() >= move.lo.y() && lo.z() >= move.lo.z() &&
        hi.x() <= move.hi.x() && hi.y() <= move.hi.y() && hi.z() <= move.hi.z()) {
        // The world's contact test over the move's candidates; a box the capsule is clear of or
        // rests on cannot push it.
        for (btCollisionObject* o : move.objects) {
            const btBroadphaseProxy* p = o->getBroadphaseHandle();
            if (!p || !TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax)) continue;
            if (o->getUserIndex() == kStandalone &&
                Impl::BoxOutOfReach(*static_cast<const ColliderEntry*>(o->getUserPointer()), bottom, top, radius,
                                    Vector3::zero))
                continue;
            impl_->world.contactPairTest(&probe, o, cb);
        }
    } else {
        impl_->world.contactTest(&probe, cb);
    }
    Vector3 total;
    // Different colliders do add up, so in a corner both walls push the capsule out together.
    for (auto& [e, v] : cb.pushes) total += v;
    return total;
}

}  // namespace Engine

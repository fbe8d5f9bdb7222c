#pragma once
// The physics world's own records and its Bullet objects, shared by the world's sources:
// shapes and body sync, contact pairing and messages, queries. Not for use outside the module.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace PhysicsInternal {

constexpr int kStandalone = 1;  // btCollisionObject user index: the object is one collider
constexpr int kBody = 2;        // the object is a body carrying its colliders as compound children
// Longer rays lose precision in the hit fraction; the house is far smaller.
constexpr float kMaxQueryDistance = 2000.0f;
// Solid contacts within this distance count as touching.
constexpr float kContactSlop = 0.01f;

inline btVector3 BV(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 EV(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion BQ(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion EQ(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform BT(const Vector3& p, const Quaternion& q) { return btTransform(BQ(q), BV(p)); }

inline bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

inline Pose PoseOf(const Transform* t) { return {t->position(), t->rotation(), t->lossyScale()}; }

}  // namespace PhysicsInternal

using namespace PhysicsInternal;

struct BodyEntry;

// The world's record of one collider. It watches its transform: a moved one is queued and
// re-posed by the next sync.
struct ColliderEntry final : TransformWatcher {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;
    ColliderShape::Kind kind = ColliderShape::Kind::Box;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;  // scaled, three floats a vertex
    std::vector<int> meshIndices;
    std::vector<float> terrainData;
    bool shapeDirty = true;
    Vector3 builtScale{1.0f, 1.0f, 1.0f};

    // The shape's frame: transform position + rotation × offset, rotated like the transform.
    Vector3 offset;
    Vector3 worldCenter;
    Quaternion worldRotation = Quaternion::identity;
    // Scaled dimensions for the start tests.
    Vector3 halfExtents;
    float radius = 0.0f;
    float halfSegment = 0.0f;
    int axis = 1;

    std::unique_ptr<btCollisionObject> object;  // while standalone
    bool inWorld = false;
    BodyEntry* body = nullptr;  // while a compound child
    int child = -1;

    Rigidbody* attached = nullptr;
    const Transform* parent = nullptr;
    Pose pose;
    bool posed = false;
    int layer = 0;
    bool trigger = false;
    // What the pair filter saw when the object last joined the broadphase.
    Rigidbody* filterAttached = nullptr;
    bool filterKinematic = false;
    bool filterTrigger = false;
    int filterLayer = -1;

    PhysicsWorld::Impl* owner = nullptr;
    bool queued = false;  // in the world's list of moved colliders

    void TransformMoved() override;
    bool dynamicSide() const;
    bool mover() const { return attached != nullptr || controller != nullptr; }
};

struct BodyEntry final : TransformWatcher {
    Rigidbody* rb = nullptr;
    PhysicsWorld::Impl* owner = nullptr;
    bool queued = false;  // in the world's list of moved bodies
    void TransformMoved() override;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;
    std::vector<ColliderEntry*> nextChildren;
    bool inWorld = false;
    bool rebuild = true;
    bool kinematic = false;
    Pose pose;
    bool posed = false;
    bool hasLastStep = false;
    Vector3 lastStepPosition;
    Quaternion lastStepRotation = Quaternion::identity;
    Vector3 preStepVelocity;
};

inline bool ColliderEntry::dynamicSide() const { return attached && !attached->isKinematic(); }

// Pairs of Bullet objects are only made for colliders that may touch.
struct PhysicsPairFilter : btOverlapFilterCallback {
    PhysicsWorld::Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
    PhysicsSettings settings = PhysicsSettings::Defaults();
    PhysicsPairFilter filter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::set<std::pair<int, int>> ignored;  // instance ids, smaller first
    // Colliders and bodies whose transforms moved since the last sync, and the lists being synced.
    std::vector<ColliderEntry*> moved, syncing;
    std::vector<BodyEntry*> movedBodies, syncingBodies;
    bool structureDirty = false;
    float lastStep = 0.02f;
    struct PairRecord {
        Ref<Collider> a, b;  // a has the smaller instance id
        bool trigger = false;
    };

    std::map<std::pair<int, int>, PairRecord> touching;

    // The candidates of the character controller's move in progress.
    struct ControllerMove {
        const CharacterController* cc = nullptr;
        btVector3 lo, hi;
        std::vector<btCollisionObject*> objects;
        ColliderEntry outside;  // stands for a controller that is not in the world
    } move;
    Impl() {
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(BV(settings.gravity));
    }

    ~Impl() {
        // Bullet objects leave the world before it goes; components forget the world.
        for (auto& e : entries) {
            e->collider->transform()->RemoveWatcher(e.get());
            if (e->inWorld) world.removeCollisionObject(e->object.get());
            e->inWorld = false;
            e->collider->world_ = nullptr;
            e->collider->entry_ = nullptr;
        }
        for (auto& b : bodies) {
            b->rb->transform()->RemoveWatcher(b.get());
            if (b->inWorld) world.removeRigidBody(b->body.get());
            b->inWorld = false;
            b->rb->world_ = nullptr;
            b->rb->entry_ = nullptr;
        }
    }

    static std::pair<int, int> Key(const Collider* a, const Collider* b) {
        int x = a->GetInstanceID(), y = b->GetInstanceID();
        return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
    }

    bool Ignored(const ColliderEntry* a, const ColliderEntry* b) const {
        return !ignored.empty() && ignored.count(Key(a->collider, b->collider)) != 0;
    }

    bool Allowed(const ColliderEntry* a, const ColliderEntry* b) const;
    template <class Fn>
    static void ForEachCollider(const btCollisionObject* o, Fn&& fn) {
        if (o->getUserIndex() == kStandalone) {
            fn(static_cast<ColliderEntry*>(o->getUserPointer()));
        } else if (o->getUserIndex() == kBody) {
            for (ColliderEntry* c : static_cast<BodyEntry*>(o->getUserPointer())->children) fn(c);
        }
    }

    bool ObjectsInteract(const btCollisionObject* o0, const btCollisionObject* o1) const;
    static ColliderEntry* EntryOf(const btCollisionObject* o, int index) {
        if (!o) return nullptr;
        if (o->getUserIndex() == kStandalone) return static_cast<ColliderEntry*>(o->getUserPointer());
        if (o->getUserIndex() == kBody) {
            auto& ch = static_cast<BodyEntry*>(o->getUserPointer())->children;
            if (index >= 0 && index < static_cast<int>(ch.size())) return ch[static_cast<size_t>(index)];
            if (ch.size() == 1) return ch[0];
        }
        return nullptr;
    }

    static ColliderEntry* EntryOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
        return EntryOf(o, info && info->m_shapePart == -1 ? info->m_triangleIndex : -1);
    }

    void Refresh(btCollisionObject* o) {
        if (o && o->getBroadphaseHandle()) world.refreshBroadphaseProxy(o);
    }

    void RefreshCollider(ColliderEntry* e) {
        if (e->body) {
            if (e->body->inWorld) Refresh(e->body->body.get());
        } else if (e->inWorld) {
            Refresh(e->object.get());
        }
    }

    void BuildShape(ColliderEntry& e);
    static bool ScaleMatters(ColliderShape::Kind k) { return k != ColliderShape::Kind::Terrain; }

    static bool Primitive(ColliderShape::Kind k) {
        return k == ColliderShape::Kind::Box || k == ColliderShape::Kind::Sphere || k == ColliderShape::Kind::Capsule;
    }

    // The shape's world frame from the pose. The controller's capsule always stands upright.
    static void UpdateFrame(ColliderEntry& e) {
        e.worldCenter = e.pose.position + e.pose.rotation * e.offset;
        e.worldRotation = e.controller ? Quaternion::identity : e.pose.rotation;
    }

    btTransform ChildLocal(const BodyEntry& b, const ColliderEntry& e) const {
        Quaternion inv = Quaternion::Inverse(b.pose.rotation);
        return BT(inv * (e.worldCenter - b.pose.position), inv * e.worldRotation);
    }

    static Rigidbody* FindAttached(const Collider* c) {
        for (const Transform* t = c->transform(); t; t = t->parent())
            if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->entry_) return rb;
        return nullptr;
    }

    void SetStandaloneFlags(ColliderEntry& e);
    void RebuildStructure();
    void RebuildBody(BodyEntry& b);
    void ApplyBodySettings(BodyEntry& b);
    void ApplyGravity(BodyEntry& b);
    void SyncBody(BodyEntry& b);
    void SyncEntry(ColliderEntry& e);
    void Sync();
    static bool ContainsPoint(const ColliderEntry& e, const Vector3& p);
    static void Segment(const ColliderEntry& e, Vector3& a, Vector3& b);
    bool SphereOverlaps(const ColliderEntry& e, const Vector3& c, float r) const;
    bool ConcaveSphereOverlap(const ColliderEntry& e, const Vector3& c, float r) const;
    bool MeshTriangle(const ColliderEntry& e, int tri, Vector3& a, Vector3& b, Vector3& c) const;
    struct Touch {
        ColliderEntry* a = nullptr;  // smaller instance id
        ColliderEntry* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> contactsA;  // seen from a
        Vector3 impulseOnA;
    };

    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        bool trigger;
        Ref<Collider> a, b;
        Collision forA, forB;
    };

    Vector3 PreStepVelocity(const ColliderEntry* e) const;
    void CollectAndSend();
    static GameObject* Recipient(Collider* c, bool triggerMessage);
    template <class Fn>
    static void Deliver(GameObject* go, const char* what, Fn&& fn);
    static void Send(const Event& ev);
    void ForgetPairsOf(const Collider* c);
    void Step(float dt);
    struct Filter {
        int mask = ~0;
        bool triggers = true;
        const ColliderEntry* only = nullptr;  // a single collider, whatever its layer
        bool Accept(const ColliderEntry* e) const {
            if (!e) return false;
            if (only) return e == only;
            if (!((static_cast<unsigned>(mask) >> e->collider->gameObject()->layer()) & 1u)) return false;
            return !e->trigger || triggers;
        }
        bool AcceptObject(const btCollisionObject* o) const {
            bool any = false;
            ForEachCollider(o, [&](ColliderEntry* e) { any = any || Accept(e); });
            return any;
        }
    };

    Filter MakeFilter(int mask, QueryTriggerInteraction q) const;
    // Remembers, per query, which colliders contain (or overlap) the start.
    struct StartCache {
        std::vector<std::pair<const ColliderEntry*, bool>> seen;
        template <class Test>
        bool Check(const ColliderEntry* e, Test&& test) {
            for (auto& [k, v] : seen)
                if (k == e) return v;
            bool v = test();
            seen.emplace_back(e, v);
            return v;
        }
    };

    struct RayHitRecord {
        ColliderEntry* entry = nullptr;
        float fraction = 1.0f;
        Vector3 normal;
        int triangle = -1;
    };

    struct ClosestRay;
    struct AllRays;
    void FillHit(const RayHitRecord& rec, const Vector3& from, const Vector3& to, float length, RaycastHit& hit) const;
    // The world's ray walk, with boxes standing alone tested exactly by their slabs: Bullet's GJK
    // ray-convex test is accurate but slow, and most of a house is boxes.
    struct RayWalk;
    static bool RayLength(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& dir, float& len);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Filter& f, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const Filter& f);
    struct ClosestSweep;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, const Filter& f,
                    RaycastHit* hit);
    struct OverlapCollector;
    std::vector<ColliderEntry*> Overlap(btConvexShape& shape, const btTransform& pose, const Filter& f, bool first);
    struct ControllerSweepCallback;
    bool Blocks(const ColliderEntry* self, const ColliderEntry* e) const;
    static bool LandsOnBox(const ColliderEntry& e, const Vector3& bottom, float radius, const Vector3& delta,
                           float& fraction);
    static bool BoxOutOfReach(const ColliderEntry& e, const Vector3& bottom, const Vector3& top, float radius,
                              const Vector3& delta);
    enum class Sweep { Undecided, Miss, Hit };
    static Sweep SweepExactly(const ColliderEntry& e, const Vector3& bottom, const Vector3& top, float radius,
                              const Vector3& delta, float& fraction, Vector3& normal, Vector3& point);
    static btCapsuleShape CapsuleBetween(const Vector3& bottom, const Vector3& top, float radius);
};

}  // namespace Engine

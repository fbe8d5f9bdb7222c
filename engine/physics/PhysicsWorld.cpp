#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace Engine {

namespace {

constexpr int kStandalone = 1;  // btCollisionObject user index: the object is one collider
constexpr int kBody = 2;        // the object is a body carrying its colliders as compound children
// Longer rays lose precision in the hit fraction; the house is far smaller.
constexpr float kMaxQueryDistance = 2000.0f;
// Solid contacts within this distance count as touching.
constexpr float kContactSlop = 0.01f;

btVector3 BV(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 EV(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion BQ(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion EQ(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform BT(const Vector3& p, const Quaternion& q) { return btTransform(BQ(q), BV(p)); }

bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

Pose PoseOf(const Transform* t) { return {t->position(), t->rotation(), t->lossyScale()}; }

// Closest point to p on triangle abc (Ericson, Real-Time Collision Detection 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < 1e-12f) return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Angular velocity (radians per second, world axis) turning from a to b over dt.
Vector3 AngularVelocity(const Quaternion& a, const Quaternion& b, float dt) {
    Quaternion d = b * Quaternion::Inverse(a);
    if (d.w < 0) d = Quaternion(-d.x, -d.y, -d.z, -d.w);
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (s < 1e-7f) return Vector3::zero;
    float angle = 2.0f * std::atan2(s, d.w);
    return Vector3(d.x, d.y, d.z) * (angle / (s * dt));
}

}  // namespace

struct BodyEntry;

// The world's record of one collider.
struct ColliderEntry {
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

    // Controllers: colliders and bodies below the controller, refreshed with the structure.
    std::vector<ColliderEntry*> descendants;
    std::vector<BodyEntry*> descendantBodies;
    uint64_t descendantsVersion = ~0ull;

    bool dynamicSide() const;
    bool mover() const { return attached != nullptr || controller != nullptr; }
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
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

bool ColliderEntry::dynamicSide() const { return attached && !attached->isKinematic(); }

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
    uint64_t syncedCounter = ~0ull;
    bool structureDirty = false;
    uint64_t structureVersion = 0;
    float lastStep = 0.02f;

    struct PairRecord {
        Ref<Collider> a, b;  // a has the smaller instance id
        bool trigger = false;
    };
    std::map<std::pair<int, int>, PairRecord> touching;

    Impl() {
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(BV(settings.gravity));
    }

    ~Impl() {
        // Bullet objects leave the world before it goes; components forget the world.
        for (auto& e : entries) {
            if (e->inWorld) world.removeCollisionObject(e->object.get());
            e->inWorld = false;
            e->collider->world_ = nullptr;
            e->collider->entry_ = nullptr;
        }
        for (auto& b : bodies) {
            if (b->inWorld) world.removeRigidBody(b->body.get());
            b->inWorld = false;
            b->rb->world_ = nullptr;
            b->rb->entry_ = nullptr;
        }
    }

    // ------------------------------------------------------------ filtering

    static std::pair<int, int> Key(const Collider* a, const Collider* b) {
        int x = a->GetInstanceID(), y = b->GetInstanceID();
        return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
    }

    bool Ignored(const ColliderEntry* a, const ColliderEntry* b) const {
        return !ignored.empty() && ignored.count(Key(a->collider, b->collider)) != 0;
    }

    // Whether two colliders may touch at all: trigger pairs need a body or a controller on one
    // side, solid pairs a non-kinematic body.
    bool Allowed(const ColliderEntry* a, const ColliderEntry* b) const {
        if (a == b) return false;
        if (a->collider->gameObject() == b->collider->gameObject()) return false;
        if (a->attached && a->attached == b->attached) return false;
        if (!settings.LayersCollide(a->layer, b->layer)) return false;
        if (Ignored(a, b)) return false;
        if (a->trigger || b->trigger) return a->mover() || b->mover();
        return a->dynamicSide() || b->dynamicSide();
    }

    template <class Fn>
    static void ForEachCollider(const btCollisionObject* o, Fn&& fn) {
        if (o->getUserIndex() == kStandalone) {
            fn(static_cast<ColliderEntry*>(o->getUserPointer()));
        } else if (o->getUserIndex() == kBody) {
            for (ColliderEntry* c : static_cast<BodyEntry*>(o->getUserPointer())->children) fn(c);
        }
    }

    bool ObjectsInteract(const btCollisionObject* o0, const btCollisionObject* o1) const {
        bool any = false;
        ForEachCollider(o0, [&](ColliderEntry* a) {
            if (any) return;
            ForEachCollider(o1, [&](ColliderEntry* b) {
                if (!any && Allowed(a, b)) any = true;
            });
        });
        return any;
    }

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

    // ------------------------------------------------------------ shapes

    void BuildShape(ColliderEntry& e) {
        e.shapeDirty = false;
        e.shape.reset();
        e.meshArray.reset();
        e.meshVertices.clear();
        e.meshIndices.clear();
        e.terrainData.clear();
        ColliderShape s = e.collider->Shape();
        e.kind = s.kind;
        Vector3 scale = e.pose.scale;
        Vector3 sc = Abs(scale);
        e.builtScale = scale;
        e.offset = Vector3::Scale(s.center, scale);
        e.axis = std::clamp(s.direction, 0, 2);
        auto fail = [&](const std::string& why) {
            Debug::LogError("Collider on '" + e.collider->name() + "': " + why);
            e.shape = std::make_unique<btEmptyShape>();
        };
        switch (s.kind) {
            case ColliderShape::Kind::Box: {
                Vector3 he = Abs(Vector3::Scale(s.size, scale)) * 0.5f;
                he = Vector3::Max(he, Vector3(1e-4f, 1e-4f, 1e-4f));
                e.halfExtents = he;
                auto box = std::make_unique<btBoxShape>(BV(he));
                // A small margin: Bullet rounds box edges by it.
                box->setMargin(std::min(0.01f, 0.2f * std::min({he.x, he.y, he.z})));
                e.shape = std::move(box);
                break;
            }
            case ColliderShape::Kind::Sphere: {
                e.radius = std::max(1e-4f, std::fabs(s.radius) * std::max({sc.x, sc.y, sc.z}));
                e.shape = std::make_unique<btSphereShape>(e.radius);
                break;
            }
            case ColliderShape::Kind::Capsule: {
                float axisScale = sc[e.axis];
                float radial = std::max(sc[(e.axis + 1) % 3], sc[(e.axis + 2) % 3]);
                e.radius = std::max(1e-4f, std::fabs(s.radius) * radial);
                float h = std::max(std::fabs(s.height) * axisScale, 2.0f * e.radius);
                e.halfSegment = 0.5f * (h - 2.0f * e.radius);
                float seg = 2.0f * e.halfSegment;
                if (e.axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(e.radius, seg);
                else if (e.axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(e.radius, seg);
                else e.shape = std::make_unique<btCapsuleShape>(e.radius, seg);
                break;
            }
            case ColliderShape::Kind::Mesh: {
                const auto& verts = *s.vertices;
                const auto& tris = *s.triangles;
                if (tris.empty()) {
                    e.shape = std::make_unique<btEmptyShape>();
                    break;
                }
                std::string problem = dynamic_cast<MeshCollider*>(e.collider)->Validate();
                if (!problem.empty()) {
                    fail(problem);
                    break;
                }
                bool mirrored = scale.x * scale.y * scale.z < 0;
                e.meshVertices.reserve(verts.size() * 3);
                for (const Vector3& v : verts) {
                    Vector3 w = Vector3::Scale(v, scale);
                    e.meshVertices.insert(e.meshVertices.end(), {w.x, w.y, w.z});
                }
                e.meshIndices = tris;
                if (mirrored)  // a mirror turns faces around; keep the authored front
                    for (size_t i = 0; i + 2 < e.meshIndices.size(); i += 3) std::swap(e.meshIndices[i + 1], e.meshIndices[i + 2]);
                e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                    static_cast<int>(verts.size()), e.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
                auto mesh = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
                mesh->setMargin(0.0f);
                e.shape = std::move(mesh);
                break;
            }
            case ColliderShape::Kind::Terrain: {
                std::string problem = dynamic_cast<TerrainCollider*>(e.collider)->Validate();
                if (!problem.empty()) {
                    fail(problem);
                    break;
                }
                if (s.heights->empty()) {
                    e.shape = std::make_unique<btEmptyShape>();
                    break;
                }
                const auto& h = *s.heights;
                e.terrainData.resize(h.size());
                float lo = Mathf::Infinity, hi = -Mathf::Infinity;
                for (size_t i = 0; i < h.size(); ++i) {
                    e.terrainData[i] = h[i] * s.size.y;
                    lo = std::min(lo, e.terrainData[i]);
                    hi = std::max(hi, e.terrainData[i]);
                }
                if (hi - lo < 1e-4f) hi = lo + 1e-4f;
                auto field = std::make_unique<btHeightfieldTerrainShape>(s.samplesX, s.samplesZ, e.terrainData.data(),
                                                                         1.0f, lo, hi, 1, PHY_FLOAT, false);
                field->setLocalScaling(btVector3(s.size.x / static_cast<float>(s.samplesX - 1), 1.0f,
                                                 s.size.z / static_cast<float>(s.samplesZ - 1)));
                field->setMargin(0.0f);
                e.shape = std::move(field);
                // Bullet centres the field on its box; ours starts at the local origin.
                e.offset = Vector3(0.5f * s.size.x, 0.5f * (lo + hi), 0.5f * s.size.z);
                break;
            }
        }
        UpdateFrame(e);
    }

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

    // ------------------------------------------------------------ structure

    static Rigidbody* FindAttached(const Collider* c) {
        for (const Transform* t = c->transform(); t; t = t->parent())
            if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->entry_) return rb;
        return nullptr;
    }

    void SetStandaloneFlags(ColliderEntry& e) {
        btCollisionObject* o = e.object.get();
        int flags = o->getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        bool moves = e.controller || e.attached;
        flags |= moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        o->forceActivationState(moves ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }

    void RebuildStructure() {
        structureDirty = false;
        ++structureVersion;
        for (auto& b : bodies) b->nextChildren.clear();
        for (auto& ep : entries) {
            ColliderEntry& e = *ep;
            const Transform* t = e.collider->transform();
            e.parent = t->parent();
            e.layer = e.collider->gameObject()->layer();
            e.trigger = !e.controller && e.collider->isTrigger();
            e.attached = e.controller ? nullptr : FindAttached(e.collider);
            if (!e.posed) {
                e.pose = PoseOf(t);
                e.posed = true;
            }
            bool newShape = e.shapeDirty || !e.shape || (ScaleMatters(e.kind) && e.pose.scale != e.builtScale);
            if (newShape) {
                if (e.body) {
                    // The compound still holds the old shape: take the body out first.
                    e.body->rebuild = true;
                    if (e.body->inWorld) {
                        world.removeRigidBody(e.body->body.get());
                        e.body->inWorld = false;
                    }
                }
                BuildShape(e);
            }
            BodyEntry* target = (e.attached && !e.trigger && Primitive(e.kind)) ? e.attached->entry_ : nullptr;
            if (target) {
                if (e.inWorld) {
                    world.removeCollisionObject(e.object.get());
                    e.inWorld = false;
                }
                e.object.reset();
                if (e.body != target && e.body) e.body->rebuild = true;
                e.body = target;
                target->nextChildren.push_back(&e);
                continue;
            }
            if (e.body) e.body->rebuild = true;
            e.body = nullptr;
            e.child = -1;
            bool filterChanged = e.filterAttached != e.attached || e.filterTrigger != e.trigger ||
                                 e.filterLayer != e.layer ||
                                 e.filterKinematic != (e.attached && e.attached->isKinematic());
            if (!e.object) {
                e.object = std::make_unique<btCollisionObject>();
                e.object->setUserIndex(kStandalone);
                e.object->setUserPointer(&e);
                newShape = true;
            }
            if (newShape && e.inWorld) {
                world.removeCollisionObject(e.object.get());
                e.inWorld = false;
            }
            e.object->setCollisionShape(e.shape.get());
            e.object->setWorldTransform(BT(e.worldCenter, e.worldRotation));
            SetStandaloneFlags(e);
            e.filterAttached = e.attached;
            e.filterTrigger = e.trigger;
            e.filterLayer = e.layer;
            e.filterKinematic = e.attached && e.attached->isKinematic();
            if (!e.inWorld) {
                world.addCollisionObject(e.object.get());
                e.inWorld = true;
            } else if (filterChanged) {
                Refresh(e.object.get());
            }
        }
        for (auto& b : bodies) {
            bool kinematic = b->rb->isKinematic();
            if (b->rebuild || b->nextChildren != b->children || kinematic != b->kinematic || !b->inWorld) RebuildBody(*b);
            else {
                // Children may have changed layer or trigger filtering state.
                bool refresh = false;
                for (ColliderEntry* c : b->children) {
                    if (c->filterLayer != c->layer) refresh = true;
                    c->filterLayer = c->layer;
                }
                if (refresh) Refresh(b->body.get());
            }
        }
    }

    void RebuildBody(BodyEntry& b) {
        b.rebuild = false;
        Rigidbody* rb = b.rb;
        if (b.inWorld) {
            world.removeRigidBody(b.body.get());
            b.inWorld = false;
        }
        if (!b.posed) {
            const Transform* t = rb->transform();
            b.pose = {t->position(), t->rotation(), Vector3::one};
            b.posed = true;
        }
        b.children = b.nextChildren;
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        for (size_t i = 0; i < b.children.size(); ++i) {
            ColliderEntry* c = b.children[i];
            c->child = static_cast<int>(i);
            c->filterLayer = c->layer;
            b.compound->addChildShape(ChildLocal(b, *c), c->shape.get());
        }
        btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(&b.empty) : b.compound.get();
        b.kinematic = rb->isKinematic();
        float mass = b.kinematic ? 0.0f : std::max(rb->mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!b.kinematic) {
            if (b.children.empty()) inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
            else b.compound->calculateLocalInertia(mass, inertia);
        }
        if (!b.body) {
            btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape, inertia);
            ci.m_startWorldTransform = BT(b.pose.position, b.pose.rotation);
            b.body = std::make_unique<btRigidBody>(ci);
            b.body->setUserIndex(kBody);
            b.body->setUserPointer(&b);
            b.body->setLinearVelocity(BV(rb->storedVelocity_));
            b.body->setAngularVelocity(BV(rb->storedAngularVelocity_));
        } else {
            b.body->setCollisionShape(shape);
            b.body->setMassProps(mass, inertia);
        }
        int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setCollisionFlags(flags);
        b.body->setWorldTransform(BT(b.pose.position, b.pose.rotation));
        if (b.kinematic) {
            b.body->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
            b.body->forceActivationState(ACTIVE_TAG);
            b.body->activate(true);
        }
        b.body->setSleepingThresholds(0.1f, 0.1f);
        ApplyBodySettings(b);
        b.body->updateInertiaTensor();
        world.addRigidBody(b.body.get());
        b.inWorld = true;
        ApplyGravity(b);
    }

    void ApplyBodySettings(BodyEntry& b) {
        Rigidbody* rb = b.rb;
        int c = static_cast<int>(rb->constraints());
        b.body->setLinearFactor(btVector3((c & 2) ? 0.0f : 1.0f, (c & 4) ? 0.0f : 1.0f, (c & 8) ? 0.0f : 1.0f));
        b.body->setAngularFactor(btVector3((c & 16) ? 0.0f : 1.0f, (c & 32) ? 0.0f : 1.0f, (c & 64) ? 0.0f : 1.0f));
        // Our drag slows by (1 - drag × dt) a step; Bullet damps by (1 - d)^dt.
        auto damping = [this](float drag) {
            float keep = std::clamp(1.0f - drag * lastStep, 0.0f, 1.0f);
            return 1.0f - std::pow(keep, 1.0f / lastStep);
        };
        b.body->setDamping(damping(rb->drag()), damping(rb->angularDrag()));
    }

    void ApplyGravity(BodyEntry& b) {
        if (b.rb->useGravity()) {
            b.body->setFlags(b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b.body->setGravity(world.getGravity());
        } else {
            b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.body->setGravity(btVector3(0, 0, 0));
        }
    }

    // ------------------------------------------------------------ poses

    void SyncBody(BodyEntry& b) {
        const Transform* t = b.rb->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        if (b.posed && p == b.pose.position && SameRotation(q, b.pose.rotation)) return;
        b.pose.position = p;
        b.pose.rotation = q;
        b.posed = true;
        if (!b.body) return;
        btTransform T = BT(p, q);
        b.body->setWorldTransform(T);
        if (!b.kinematic) {
            b.body->setInterpolationWorldTransform(T);
            b.body->activate(true);
        }
        if (b.inWorld) world.updateSingleAabb(b.body.get());
    }

    void SyncEntry(ColliderEntry& e) {
        const Transform* t = e.collider->transform();
        if (t->parent() != e.parent) structureDirty = true;
        Pose p = PoseOf(t);
        if (e.posed && p.position == e.pose.position && SameRotation(p.rotation, e.pose.rotation) &&
            p.scale == e.pose.scale)
            return;
        e.pose = p;
        e.posed = true;
        if (ScaleMatters(e.kind) && p.scale != e.builtScale) {
            e.shapeDirty = true;  // rebuilt with the structure
            structureDirty = true;
            return;
        }
        UpdateFrame(e);
        if (e.body) {
            BodyEntry& b = *e.body;
            if (b.compound && e.child >= 0 && e.child < b.compound->getNumChildShapes()) {
                b.compound->updateChildTransform(e.child, ChildLocal(b, e), true);
                if (b.inWorld) world.updateSingleAabb(b.body.get());
            }
        } else if (e.object) {
            e.object->setWorldTransform(BT(e.worldCenter, e.worldRotation));
            if (e.inWorld) world.updateSingleAabb(e.object.get());
        }
    }

    void Sync() {
        if (structureDirty) RebuildStructure();
        uint64_t now = Transform::ChangeCounter();
        if (now == syncedCounter) return;
        for (auto& b : bodies) SyncBody(*b);
        for (auto& e : entries) SyncEntry(*e);
        syncedCounter = now;
        if (structureDirty) RebuildStructure();
    }

    // ------------------------------------------------------------ start tests

    // Whether p lies inside the collider (mesh and terrain colliders have no inside).
    static bool ContainsPoint(const ColliderEntry& e, const Vector3& p) {
        switch (e.kind) {
            case ColliderShape::Kind::Box: {
                Vector3 l = Quaternion::Inverse(e.worldRotation) * (p - e.worldCenter);
                return std::fabs(l.x) < e.halfExtents.x && std::fabs(l.y) < e.halfExtents.y &&
                       std::fabs(l.z) < e.halfExtents.z;
            }
            case ColliderShape::Kind::Sphere: return (p - e.worldCenter).sqrMagnitude() < e.radius * e.radius;
            case ColliderShape::Kind::Capsule: {
                Vector3 a, b;
                Segment(e, a, b);
                return (p - ClosestOnSegment(p, a, b)).sqrMagnitude() < e.radius * e.radius;
            }
            default: return false;
        }
    }

    static void Segment(const ColliderEntry& e, Vector3& a, Vector3& b) {
        Vector3 axis = e.axis == 0 ? Vector3::right : e.axis == 2 ? Vector3::forward : Vector3::up;
        Vector3 d = e.worldRotation * axis * e.halfSegment;
        a = e.worldCenter - d;
        b = e.worldCenter + d;
    }

    // Whether a sphere at c of radius r overlaps the collider.
    bool SphereOverlaps(const ColliderEntry& e, const Vector3& c, float r) const {
        switch (e.kind) {
            case ColliderShape::Kind::Box: {
                Vector3 l = Abs(Quaternion::Inverse(e.worldRotation) * (c - e.worldCenter));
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
            case ColliderShape::Kind::Terrain: return ConcaveSphereOverlap(e, c, r);
        }
        return false;
    }

    bool ConcaveSphereOverlap(const ColliderEntry& e, const Vector3& c, float r) const {
        auto* concave = dynamic_cast<btConcaveShape*>(e.shape.get());
        if (!concave) return false;
        Vector3 local = Quaternion::Inverse(e.worldRotation) * (c - e.worldCenter);
        struct Probe : btTriangleCallback {
            Vector3 p;
            float r2 = 0;
            bool hit = false;
            void processTriangle(btVector3* t, int, int) override {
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
    bool MeshTriangle(const ColliderEntry& e, int tri, Vector3& a, Vector3& b, Vector3& c) const {
        if (e.kind != ColliderShape::Kind::Mesh || tri < 0 || static_cast<size_t>(tri) * 3 + 2 >= e.meshIndices.size())
            return false;
        auto vert = [&](int i) {
            size_t k = static_cast<size_t>(e.meshIndices[static_cast<size_t>(tri) * 3 + static_cast<size_t>(i)]) * 3;
            Vector3 l(e.meshVertices[k], e.meshVertices[k + 1], e.meshVertices[k + 2]);
            return e.worldCenter + e.worldRotation * l;
        };
        a = vert(0);
        b = vert(1);
        c = vert(2);
        return true;
    }

    // ------------------------------------------------------------ contacts and messages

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

    Vector3 PreStepVelocity(const ColliderEntry* e) const {
        if (e->attached && e->attached->entry_) return e->attached->entry_->preStepVelocity;
        if (e->controller) return e->controller->velocity();
        return Vector3::zero;
    }

    void CollectAndSend() {
        std::map<std::pair<int, int>, Touch> current;
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                ColliderEntry* e0 = EntryOf(o0, pt.m_index0);
                ColliderEntry* e1 = EntryOf(o1, pt.m_index1);
                if (!e0 || !e1 || e0 == e1) continue;
                bool trigger = e0->trigger || e1->trigger;
                if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
                if (!Allowed(e0, e1)) continue;
                auto key = Key(e0->collider, e1->collider);
                Touch& t = current[key];
                if (!t.a) {
                    bool firstIs0 = e0->collider->GetInstanceID() == key.first;
                    t.a = firstIs0 ? e0 : e1;
                    t.b = firstIs0 ? e1 : e0;
                    t.trigger = trigger;
                }
                if (trigger) continue;
                // The normal on body 1 points towards body 0.
                Vector3 n0 = EV(pt.m_normalWorldOnB);
                Vector3 towardsA = t.a == e0 ? n0 : -n0;
                Vector3 point = (EV(pt.getPositionWorldOnA()) + EV(pt.getPositionWorldOnB())) * 0.5f;
                t.contactsA.emplace_back(point, towardsA, pt.getDistance(), t.a->collider, t.b->collider);
                t.impulseOnA += towardsA * pt.getAppliedImpulse();
            }
        }

        std::vector<Event> events;
        for (auto& [key, rec] : touching) {
            auto it = current.find(key);
            if (it != current.end() && it->second.trigger == rec.trigger) continue;
            if (!rec.a || !rec.b) continue;
            Event ev{EventKind::Exit, rec.trigger, rec.a, rec.b, Collision(rec.b.get()), Collision(rec.a.get())};
            events.push_back(std::move(ev));
        }
        std::map<std::pair<int, int>, PairRecord> next;
        for (auto& [key, t] : current) {
            auto it = touching.find(key);
            bool was = it != touching.end() && it->second.trigger == t.trigger;
            next[key] = PairRecord{Ref<Collider>(t.a->collider), Ref<Collider>(t.b->collider), t.trigger};
            if (was && !t.trigger) continue;  // no stay message for solid contacts
            Event ev{was ? EventKind::Stay : EventKind::Enter, t.trigger, Ref<Collider>(t.a->collider),
                     Ref<Collider>(t.b->collider), Collision(t.b->collider), Collision(t.a->collider)};
            if (!t.trigger) {
                Vector3 va = PreStepVelocity(t.a), vb = PreStepVelocity(t.b);
                for (auto& c : t.contactsA) {
                    ev.forA.AddContact(c);
                    ev.forB.AddContact(ContactPoint(c.point(), -c.normal(), c.separation(), t.b->collider, t.a->collider));
                }
                ev.forA.set_relativeVelocity(vb - va);
                ev.forB.set_relativeVelocity(va - vb);
                ev.forA.set_impulse(t.impulseOnA);
                ev.forB.set_impulse(-t.impulseOnA);
            }
            events.push_back(std::move(ev));
        }
        touching = std::move(next);
        for (auto& ev : events) Send(ev);
    }

    // Trigger messages go to the trigger's own object; otherwise to the body's object, or the
    // collider's object when it has no body.
    static GameObject* Recipient(Collider* c, bool triggerMessage) {
        if (triggerMessage && c->isTrigger()) return c->gameObject();
        if (Rigidbody* rb = c->attachedRigidbody()) return rb->gameObject();
        return c->gameObject();
    }

    template <class Fn>
    static void Deliver(GameObject* go, const char* what, Fn&& fn) {
        if (!Alive(go)) return;
        std::vector<Behaviour*> receivers;
        for (auto& c : go->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive()) receivers.push_back(b);
        for (Behaviour* b : receivers)
            if (b->IsAlive()) Runtime::Guard(what, b, [&] { fn(b); });
    }

    static void Send(const Event& ev) {
        Collider* a = ev.a.get();
        Collider* b = ev.b.get();
        if (!a || !b) return;
        if (ev.trigger) {
            const char* what = ev.kind == EventKind::Enter  ? "OnTriggerEnter"
                               : ev.kind == EventKind::Stay ? "OnTriggerStay"
                                                            : "OnTriggerExit";
            auto call = [&ev](Behaviour* r, Collider* other) {
                if (ev.kind == EventKind::Enter) r->OnTriggerEnter(other);
                else if (ev.kind == EventKind::Stay) r->OnTriggerStay(other);
                else r->OnTriggerExit(other);
            };
            Deliver(Recipient(a, true), what, [&](Behaviour* r) { call(r, b); });
            if (ev.b.get() && ev.a.get()) Deliver(Recipient(b, true), what, [&](Behaviour* r) { call(r, a); });
            return;
        }
        if (ev.kind == EventKind::Enter) {
            Deliver(Recipient(a, false), "OnCollisionEnter", [&](Behaviour* r) { r->OnCollisionEnter(ev.forA); });
            if (ev.b.get() && ev.a.get())
                Deliver(Recipient(b, false), "OnCollisionEnter", [&](Behaviour* r) { r->OnCollisionEnter(ev.forB); });
        } else if (ev.kind == EventKind::Exit) {
            Deliver(Recipient(a, false), "OnCollisionExit", [&](Behaviour* r) { r->OnCollisionExit(ev.forA); });
            if (ev.b.get() && ev.a.get())
                Deliver(Recipient(b, false), "OnCollisionExit", [&](Behaviour* r) { r->OnCollisionExit(ev.forB); });
        }
    }

    void ForgetPairsOf(const Collider* c) {
        int id = c->GetInstanceID();
        for (auto it = touching.begin(); it != touching.end();)
            if (it->first.first == id || it->first.second == id) it = touching.erase(it);
            else ++it;
    }

    // ------------------------------------------------------------ step

    void Step(float dt) {
        lastStep = dt;
        for (auto& b : bodies) {
            auto& p = b->rb->pending_;
            Transform* t = b->rb->transform();
            if (p.hasPosition) t->set_position(p.position);
            if (p.hasRotation) t->set_rotation(p.rotation);
            p.hasPosition = p.hasRotation = false;
        }
        for (auto& e : entries)
            if (e->collider->gameObject()->layer() != e->layer) structureDirty = true;
        Sync();
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody* rb = b.rb;
            auto& p = rb->pending_;
            if (b.kinematic) {
                Vector3 v, w;
                if (b.hasLastStep) {
                    v = (b.pose.position - b.lastStepPosition) / dt;
                    w = AngularVelocity(b.lastStepRotation, b.pose.rotation, dt);
                }
                rb->SetKinematicMotion(v, w);
                b.preStepVelocity = v;
                b.lastStepPosition = b.pose.position;
                b.lastStepRotation = b.pose.rotation;
                b.hasLastStep = true;
            } else {
                b.hasLastStep = false;
                ApplyBodySettings(b);
                if (p.any) {
                    b.body->activate(true);
                    b.body->applyCentralImpulse(BV(p.impulse));
                    b.body->applyTorqueImpulse(BV(p.angularImpulse));
                    b.body->applyCentralForce(BV(p.force));
                    b.body->applyTorque(BV(p.torque));
                }
                b.preStepVelocity = EV(b.body->getLinearVelocity());
            }
            p.force = p.torque = p.impulse = p.angularImpulse = Vector3::zero;
            p.any = false;
        }
        world.stepSimulation(dt, 0, dt);
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            if (b.kinematic || !b.inWorld || !b.body->isActive()) continue;
            const btTransform& T = b.body->getWorldTransform();
            Transform* t = b.rb->transform();
            t->set_position(EV(T.getOrigin()));
            t->set_rotation(EQ(T.getRotation()));
            // What the transform reads back, so that the next sync does not teleport the body.
            b.pose.position = t->position();
            b.pose.rotation = t->rotation();
        }
        CollectAndSend();
    }

    // ------------------------------------------------------------ queries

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

    Filter MakeFilter(int mask, QueryTriggerInteraction q) const {
        Filter f;
        f.mask = mask;
        f.triggers = q == QueryTriggerInteraction::Collide ||
                     (q == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
        return f;
    }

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

    struct ClosestRay : btCollisionWorld::RayResultCallback {
        const Impl* impl;
        Filter filter;
        Vector3 origin;
        StartCache starts;
        RayHitRecord best;
        bool needsCollision(btBroadphaseProxy* p) const override {
            return filter.AcceptObject(static_cast<btCollisionObject*>(p->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            ColliderEntry* e = filter.only ? const_cast<ColliderEntry*>(filter.only)
                                           : EntryOf(r.m_collisionObject, r.m_localShapeInfo);
            if (!filter.Accept(e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            if (starts.Check(e, [&] { return ContainsPoint(*e, origin); })) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best.entry = e;
            best.fraction = r.m_hitFraction;
            best.normal = EV(normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
            best.triangle = (e->kind == ColliderShape::Kind::Mesh && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
            return m_closestHitFraction;
        }
    };

    struct AllRays : btCollisionWorld::RayResultCallback {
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
            if (rec && rec->fraction <= r.m_hitFraction) return m_closestHitFraction;
            if (!rec) rec = &hits.emplace_back();
            rec->entry = e;
            rec->fraction = r.m_hitFraction;
            rec->normal = EV(normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
            rec->triangle = (e->kind == ColliderShape::Kind::Mesh && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // keep going: every collider on the ray
        }
    };

    void FillHit(const RayHitRecord& rec, const Vector3& from, const Vector3& to, float length, RaycastHit& hit) const {
        hit = RaycastHit();
        Vector3 p = Vector3::LerpUnclamped(from, to, rec.fraction);
        hit.set_point(p);
        hit.set_normal(rec.normal.normalized());
        hit.set_distance(rec.fraction * length);
        hit.set_collider(rec.entry->collider);
        hit.set_triangleIndex(rec.triangle);
        Vector3 a, b, c;
        if (rec.triangle >= 0 && MeshTriangle(*rec.entry, rec.triangle, a, b, c)) {
            Vector3 n = Vector3::Cross(b - a, c - a);
            float area = n.sqrMagnitude();
            if (area > 1e-20f) {
                float u = Vector3::Dot(Vector3::Cross(c - b, p - b), n) / area;
                float v = Vector3::Dot(Vector3::Cross(a - c, p - c), n) / area;
                hit.set_barycentricCoordinate(Vector3(u, v, 1.0f - u - v));
            }
        }
    }

    // The world's ray walk, with boxes standing alone tested exactly by their slabs: Bullet's GJK
    // ray-convex test is accurate but slow, and most of a house is boxes.
    struct RayWalk : btBroadphaseRayCallback {
        btVector3 from, to;
        btCollisionWorld::RayResultCallback& cb;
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
            if (cb.m_closestHitFraction == 0) return false;
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!cb.needsCollision(o->getBroadphaseHandle())) return true;
            if (o->getUserIndex() == kStandalone && o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
                Box(*static_cast<ColliderEntry*>(o->getUserPointer()), o);
            else
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to), o,
                                                o->getCollisionShape(), o->getWorldTransform(), cb);
            return true;
        }
        // Slabs in the box's own frame; a ray starting inside reports nothing, as the convex test.
        void Box(const ColliderEntry& e, const btCollisionObject* o) {
            Quaternion inv = Quaternion::Inverse(e.worldRotation);
            Vector3 a = inv * (EV(from) - e.worldCenter), b = inv * (EV(to) - e.worldCenter);
            Vector3 d = b - a;
            float t0 = 0, t1 = 1;
            int axis = -1;
            float sign = 0;
            for (int i = 0; i < 3; ++i) {
                float h = e.halfExtents[i];
                if (std::fabs(d[i]) < 1e-12f) {
                    if (a[i] < -h || a[i] > h) return;
                    continue;
                }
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
                if (t0 > t1) return;
            }
            if (axis < 0 || t0 >= cb.m_closestHitFraction) return;
            Vector3 local;
            local[axis] = sign;
            btCollisionWorld::LocalRayResult r(o, nullptr, BV(e.worldRotation * local), t0);
            cb.addSingleResult(r, true);
        }
    };

    static bool RayLength(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& dir, float& len) {
        if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0) return false;
        dir = direction.normalized();
        if (dir == Vector3::zero) return false;
        len = std::min(maxDistance, kMaxQueryDistance);
        return true;
    }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Filter& f, RaycastHit* hit) {
        Vector3 dir;
        float len;
        if (!RayLength(origin, direction, maxDistance, dir, len)) return false;
        Sync();
        Vector3 to = origin + dir * len;
        ClosestRay cb;
        cb.impl = this;
        cb.filter = f;
        cb.origin = origin;
        // GJK for convex shapes: Bullet's faster sub-simplex test misses thin wide boxes (floors) by up to 1 cm.
        cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        if (f.only) {
            const ColliderEntry& e = *f.only;
            const btCollisionObject* o = e.body ? static_cast<btCollisionObject*>(e.body->body.get()) : e.object.get();
            if (!o) return false;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), BV(origin)),
                                            btTransform(btQuaternion::getIdentity(), BV(to)),
                                            const_cast<btCollisionObject*>(o), e.shape.get(),
                                            BT(e.worldCenter, e.worldRotation), cb);
        } else {
            RayWalk walk(BV(origin), BV(to), cb);
            world.getBroadphase()->rayTest(BV(origin), BV(to), walk);
        }
        if (!cb.best.entry) return false;
        if (hit) FillHit(cb.best, origin, to, len, *hit);
        return true;
    }

    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const Filter& f) {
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
        for (size_t i = 0; i < cb.hits.size(); ++i) FillHit(cb.hits[i], origin, to, len, out[i]);
        return out;
    }

    struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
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
            int tri = (e->kind == ColliderShape::Kind::Mesh && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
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

    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, const Filter& f,
                    RaycastHit* hit) {
        Vector3 dir;
        float len;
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
            if (Vector3::Dot(n, dir) > 0) n = -n;
            hit->set_normal(n);
            hit->set_distance(cb.m_closestHitFraction * len);
            hit->set_collider(cb.best->collider);
            hit->set_triangleIndex(cb.triangle);
        }
        return true;
    }

    struct OverlapCollector : btCollisionWorld::ContactResultCallback {
        Filter filter;
        const btCollisionObject* probe = nullptr;
        std::vector<ColliderEntry*> found;
        bool stopAtFirst = false;
        bool needsCollision(btBroadphaseProxy* p) const override {
            if (stopAtFirst && !found.empty()) return false;
            return filter.AcceptObject(static_cast<btCollisionObject*>(p->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            bool probeIs0 = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
            ColliderEntry* e = EntryOf(other, probeIs0 ? index1 : index0);
            if (cp.getDistance() > 0 || !filter.Accept(e)) return 0;
            if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
            return 0;
        }
    };

    std::vector<ColliderEntry*> Overlap(btConvexShape& shape, const btTransform& pose, const Filter& f, bool first) {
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

    // ------------------------------------------------------------ controller

    struct ControllerSweepCallback : btCollisionWorld::ConvexResultCallback {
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
            Vector3 n = EV(normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
            n = n.normalized();
            if (Vector3::Dot(n, delta) >= 0) return m_closestHitFraction;  // moving away from it
            m_closestHitFraction = r.m_hitFraction;
            best = e;
            normal = n;
            point = EV(r.m_hitPointLocal);
            return m_closestHitFraction;
        }
    };

    // Whether a solid collider stops the controller.
    bool Blocks(const ColliderEntry* self, const ColliderEntry* e) const {
        if (!e || e == self || e->trigger) return false;
        if (e->collider->gameObject() == self->collider->gameObject()) return false;
        if (!settings.LayersCollide(self->collider->gameObject()->layer(), e->collider->gameObject()->layer()))
            return false;
        return !Ignored(self, e);
    }

    static btCapsuleShape CapsuleBetween(const Vector3& bottom, const Vector3& top, float radius) {
        return btCapsuleShape(radius, std::max(0.0f, (top - bottom).magnitude()));
    }
};

bool PhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    return impl->ObjectsInteract(static_cast<btCollisionObject*>(p0->m_clientObject),
                                 static_cast<btCollisionObject*>(p1->m_clientObject));
}

// ---------------------------------------------------------------- module

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Options{}) {}

PhysicsWorld::PhysicsWorld(Options options) : impl_(std::make_unique<Impl>()) {
    PhysicsSettings s = PhysicsSettings::Defaults();
    if (!options.settingsPath.empty()) {
        std::string path = std::filesystem::path(options.settingsPath).is_absolute()
                               ? options.settingsPath
                               : Resources::FullPath(options.settingsPath);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            std::string error;
            if (!PhysicsSettings::Load(path, s, error)) {
                Debug::LogError("Physics settings: " + error + " (using the built-in defaults)");
                s = PhysicsSettings::Defaults();
            }
        }
    }
    ApplySettings(s);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnShutdown() {}

PhysicsWorld* PhysicsWorld::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->GetModule<PhysicsWorld>() : nullptr;
}

const PhysicsSettings& PhysicsWorld::settings() const { return impl_->settings; }

void PhysicsWorld::ApplySettings(const PhysicsSettings& s) {
    impl_->settings = s;
    for (int i = 0; i < 32; ++i) Layers::SetName(i, s.layers[static_cast<size_t>(i)]);
    if (!s.tags.empty()) Layers::SetTags(s.tags);
    set_gravity(s.gravity);
    for (auto& e : impl_->entries) impl_->RefreshCollider(e.get());
}

bool PhysicsWorld::LoadSettings(const std::string& path) {
    PhysicsSettings s;
    std::string error;
    if (!PhysicsSettings::Load(path, s, error)) {
        Debug::LogError("Physics settings: " + error);
        return false;
    }
    ApplySettings(s);
    return true;
}

Vector3 PhysicsWorld::gravity() const { return impl_->settings.gravity; }

void PhysicsWorld::set_gravity(const Vector3& g) {
    if (!Finite(g)) return;
    impl_->settings.gravity = g;
    impl_->world.setGravity(BV(g));
    for (auto& b : impl_->bodies)
        if (b->body) impl_->ApplyGravity(*b);
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->settings.queriesHitTriggers; }
void PhysicsWorld::set_queriesHitTriggers(bool v) { impl_->settings.queriesHitTriggers = v; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("IgnoreLayerCollision: layers must be in 0-31");
        return;
    }
    if (impl_->settings.LayersCollide(a, b) == !ignore) return;
    impl_->settings.SetLayersCollide(a, b, !ignore);
    for (auto& e : impl_->entries) impl_->RefreshCollider(e.get());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->settings.LayersCollide(a, b); }

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!Alive(a) || !Alive(b)) {
        Debug::LogError("IgnoreCollision: a collider is absent");
        return;
    }
    if (a == b) return;
    auto key = Impl::Key(a, b);
    bool changed = ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0;
    if (!changed) return;
    if (a->entry_) impl_->RefreshCollider(a->entry_);
    if (b->entry_) impl_->RefreshCollider(b->entry_);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    return impl_->ignored.count(Impl::Key(a, b)) != 0;
}

void PhysicsWorld::OnFixedStep(float dt) {
    if (dt > 0) impl_->Step(dt);
}

void PhysicsWorld::Sync() { impl_->Sync(); }

btDiscreteDynamicsWorld* PhysicsWorld::NativeWorld() { return &impl_->world; }

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = c;
    e->controller = dynamic_cast<CharacterController*>(c);
    c->entry_ = e.get();
    c->world_ = this;
    impl_->entries.push_back(std::move(e));
    impl_->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderEntry* e = c->entry_;
    if (!e) return;
    auto& w = *impl_;
    if (e->body) {
        BodyEntry* b = e->body;
        b->nextChildren = b->children;
        b->nextChildren.erase(std::remove(b->nextChildren.begin(), b->nextChildren.end(), e), b->nextChildren.end());
        for (ColliderEntry* other : b->nextChildren) other->child = -1;
        w.RebuildBody(*b);
    }
    if (e->inWorld) w.world.removeCollisionObject(e->object.get());
    w.ForgetPairsOf(c);
    c->entry_ = nullptr;
    c->world_ = nullptr;
    w.entries.erase(std::remove_if(w.entries.begin(), w.entries.end(), [e](auto& p) { return p.get() == e; }),
                    w.entries.end());
    ++w.structureVersion;
}

void PhysicsWorld::ForgetCollider(const Collider* c) {
    int id = c->GetInstanceID();
    auto& ig = impl_->ignored;
    for (auto it = ig.begin(); it != ig.end();)
        if (it->first == id || it->second == id) it = ig.erase(it);
        else ++it;
}

void PhysicsWorld::ColliderChanged(Collider* c) {
    if (!c->entry_) return;
    c->entry_->shapeDirty = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = rb;
    rb->entry_ = b.get();
    rb->world_ = this;
    impl_->bodies.push_back(std::move(b));
    impl_->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    auto& w = *impl_;
    if (b->inWorld) w.world.removeRigidBody(b->body.get());
    if (b->body && !b->kinematic) {
        rb->storedVelocity_ = EV(b->body->getLinearVelocity());
        rb->storedAngularVelocity_ = EV(b->body->getAngularVelocity());
    }
    // Its colliders stand alone until the structure is rebuilt.
    for (auto& e : w.entries) {
        if (e->body == b) {
            e->body = nullptr;
            e->child = -1;
        }
        if (e->attached == rb) e->attached = nullptr;
    }
    rb->entry_ = nullptr;
    rb->world_ = nullptr;
    w.bodies.erase(std::remove_if(w.bodies.begin(), w.bodies.end(), [b](auto& p) { return p.get() == b; }),
                   w.bodies.end());
    w.structureDirty = true;
    ++w.structureVersion;
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    if (b->body) {
        if (rb->isKinematic() != b->kinematic || rb->mass() != b->body->getMass()) {
            b->rebuild = true;
            impl_->structureDirty = true;
        } else {
            impl_->ApplyBodySettings(*b);
            impl_->ApplyGravity(*b);
        }
    }
}

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const {
    const BodyEntry* b = rb->entry_;
    if (!b || !b->body) return rb->storedVelocity_;
    return EV(b->body->getLinearVelocity());
}

Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody* rb) const {
    const BodyEntry* b = rb->entry_;
    if (!b || !b->body) return rb->storedAngularVelocity_;
    return EV(b->body->getAngularVelocity());
}

void PhysicsWorld::SetBodyVelocity(Rigidbody* rb, const Vector3& v, const Vector3& w) {
    BodyEntry* b = rb->entry_;
    rb->storedVelocity_ = v;
    rb->storedAngularVelocity_ = w;
    if (!b || !b->body) return;
    b->body->setLinearVelocity(BV(v));
    b->body->setAngularVelocity(BV(w));
    if (v != Vector3::zero || w != Vector3::zero) b->body->activate(true);
}

void PhysicsWorld::SetBodySleeping(Rigidbody* rb, bool sleeping) {
    BodyEntry* b = rb->entry_;
    if (!b || !b->body || b->kinematic) return;
    if (sleeping) {
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    } else {
        b->body->activate(true);
    }
}

bool PhysicsWorld::BodySleeping(const Rigidbody* rb) const {
    const BodyEntry* b = rb->entry_;
    return b && b->body && !b->kinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    return impl_->Raycast(origin, direction, maxDistance, impl_->MakeFilter(layerMask, triggers), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    return impl_->RaycastAll(origin, direction, maxDistance, impl_->MakeFilter(layerMask, triggers));
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    return impl_->SphereCast(origin, radius, direction, maxDistance, impl_->MakeFilter(layerMask, triggers), hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return out;
    btSphereShape sphere(std::max(radius, 1e-5f));
    for (ColliderEntry* e : impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), BV(center)),
                                           impl_->MakeFilter(layerMask, triggers), false))
        out.push_back(e->collider);
    return out;
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return false;
    btSphereShape sphere(std::max(radius, 1e-5f));
    return !impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), BV(center)),
                           impl_->MakeFilter(layerMask, triggers), true)
                .empty();
}

bool PhysicsWorld::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                                QueryTriggerInteraction triggers) {
    if (!Finite(start) || !Finite(end) || !(radius >= 0) || !std::isfinite(radius)) return false;
    Vector3 axis = end - start;
    Quaternion q = axis.sqrMagnitude() > 1e-12f ? Quaternion::FromToRotation(Vector3::up, axis) : Quaternion::identity;
    btCapsuleShape capsule(std::max(radius, 1e-5f), axis.magnitude());
    return !impl_->Overlap(capsule, BT((start + end) * 0.5f, q), impl_->MakeFilter(layerMask, triggers), true).empty();
}

bool PhysicsWorld::RaycastCollider(const Collider* collider, const Ray& ray, float maxDistance, RaycastHit* hit) {
    impl_->Sync();
    const ColliderEntry* e = collider->entry_;
    if (!e || !e->shape) return false;
    Impl::Filter f;
    f.only = e;
    return impl_->Raycast(ray.origin(), ray.direction(), maxDistance, f, hit);
}

// ---------------------------------------------------------------- controller

bool PhysicsWorld::SweepController(const CharacterController* cc, const Vector3& bottom, const Vector3& top,
                                   float radius, const Vector3& delta, ControllerSweepHit& hit) {
    const ColliderEntry* self = cc->entry_;
    float len = delta.magnitude();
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
    impl_->world.convexSweepTest(&capsule, from, to, cb, 0.0f);
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    hit.normal = cb.normal;
    hit.point = cb.point;
    hit.distance = cb.m_closestHitFraction * len;
    return true;
}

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
            if (d >= -1e-5f) return 0;
            bool probeIs0 = w0->getCollisionObject() == probe;
            ColliderEntry* e = Impl::EntryOf(probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject(),
                                             probeIs0 ? index1 : index0);
            if (!impl->Blocks(self, e)) return 0;
            Vector3 n = EV(cp.m_normalWorldOnB);  // from body 1 towards body 0
            Vector3 push = (probeIs0 ? n : -n) * (-d);
            for (auto& [k, v] : pushes)
                if (k == e) {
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
    impl_->world.contactTest(&probe, cb);
    Vector3 total;
    for (auto& [e, v] : cb.pushes) total += v;
    return total;
}

void PhysicsWorld::ControllerMoved(CharacterController* cc, uint64_t counterBefore) {
    ColliderEntry* e = cc->entry_;
    auto& w = *impl_;
    bool wasSynced = w.syncedCounter == counterBefore && !w.structureDirty;
    if (!e || !wasSynced) return;  // the next query syncs everything
    if (e->descendantsVersion != w.structureVersion) {
        e->descendants.clear();
        e->descendantBodies.clear();
        const Transform* root = cc->transform();
        for (auto& other : w.entries)
            if (other.get() != e && other->collider->transform()->IsChildOf(root)) e->descendants.push_back(other.get());
        for (auto& b : w.bodies)
            if (b->rb->transform()->IsChildOf(root)) e->descendantBodies.push_back(b.get());
        e->descendantsVersion = w.structureVersion;
    }
    for (BodyEntry* b : e->descendantBodies) w.SyncBody(*b);
    w.SyncEntry(*e);
    for (ColliderEntry* d : e->descendants) w.SyncEntry(*d);
    if (!w.structureDirty) w.syncedCounter = Transform::ChangeCounter();
}

}  // namespace Engine

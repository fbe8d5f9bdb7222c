// The physics world's shapes, compound bodies and poses, and its step.
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace Engine {

namespace {

// Gives the world-space angular velocity, in radians per second, that turns a into b in dt, which
// must not be zero. A quarter turn about y in 0.02 s gives d = (0, 0.707, 0, 0.707), an angle of
// 1.571 and so 78.5 about y.
Vector3 AngularVelocity(const Quaternion& a, const Quaternion& b, float dt) {
    Quaternion d = b * Quaternion::Inverse(a);
    // A quaternion and its negative are the same rotation. Taking the one with w >= 0 picks the
    // shorter way round, so the angle stays between 0 and pi.
    if (d.w < 0) d = Quaternion(-d.x, -d.y, -d.z, -d.w);
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // s is the sine of half the angle and the divisor below, so a turn too small to measure counts
    // as none.
    if (s < 1e-7f) return Vector3::zero;
    float angle = 2.0f * std::atan2(s, d.w);
    return Vector3(d.x, d.y, d.z) * (angle / (s * dt));
}

}  // namespace

// Builds the Bullet shape from the collider's description and the scale in e.pose, so the pose
// must be set first. Scale is baked into the shape and remembered in builtScale, which later tells
// the callers when the shape is out of date. A shape comes out of each case, if need be an empty
// one.
void PhysicsWorld::Impl::BuildShape(ColliderEntry& e) {
    e.shapeDirty = false;
    // The shape goes first: a mesh or terrain shape points into the arrays cleared after it.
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
    // A rejected collider still gets a shape, one that touches nothing. The callers can then use
    // e.shape without a null check, and RebuildStructure does not retry and log again on each
    // pass.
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
            // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 under scale
            // (1, 2, -3) becomes 1.5.
            e.radius = std::max(1e-4f, std::fabs(s.radius) * std::max({sc.x, sc.y, sc.z}));
            e.shape = std::make_unique<btSphereShape>(e.radius);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            // Height follows the scale along the capsule's axis, radius the larger of the other
            // two. With axis y, radius 0.5, height 2 and scale (2, 1, 1), the radius becomes 1 and
            // the height stays 2, so halfSegment is 0 and the capsule is a ball.
            float axisScale = sc[e.axis];
            float radial = std::max(sc[(e.axis + 1) % 3], sc[(e.axis + 2) % 3]);
            e.radius = std::max(1e-4f, std::fabs(s.radius) * radial);
            // The height includes both caps, so it can never be less than the diameter; otherwise
            // the segment would be negative.
            float h = std::max(std::fabs(s.height) * axisScale, 2.0f * e.radius);
            e.halfSegment = 0.5f * (h - 2.0f * e.radius);
            float seg = 2.0f * e.halfSegment;
            if (e.axis == 0)
                e.shape = std::make_unique<btCapsuleShapeX>(e.radius, seg);
            else if (e.axis == 2)
                e.shape = std::make_unique<btCapsuleShapeZ>(e.radius, seg);
            else
                e.shape = std::make_unique<btCapsuleShape>(e.radius, seg);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            const auto& verts = *s.vertices;
            const auto& tris = *s.triangles;
            // A mesh without triangles is not an error: it gets the empty shape and nothing is
            // logged.
            if (tris.empty()) {
                e.shape = std::make_unique<btEmptyShape>();
                break;
            }
            std::string problem = dynamic_cast<MeshCollider*>(e.collider)->Validate();
            if (!problem.empty()) {
                fail(problem);
                break;
            }
            // An odd number of negative scale axes mirrors the mesh: (1, 1, -1) gives a product of
            // -1, while (-1, -1, 1) is only a half turn and keeps its winding.
            bool mirrored = scale.x * scale.y * scale.z < 0;
            e.meshVertices.reserve(verts.size() * 3);
            for (const Vector3& v : verts) {
                Vector3 w = Vector3::Scale(v, scale);
                e.meshVertices.insert(e.meshVertices.end(), {w.x, w.y, w.z});
            }
            e.meshIndices = tris;
            if (mirrored)  // a mirror turns faces around; keep the authored front
                for (size_t i = 0; i + 2 < e.meshIndices.size(); i += 3)
                    std::swap(e.meshIndices[i + 1], e.meshIndices[i + 2]);
            // Bullet keeps these pointers and copies nothing, so meshVertices and meshIndices must
            // not be resized or freed while the shape lives.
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
            // The scaled heights live in the entry because the heightfield shape reads them in
            // place. The transform's scale plays no part here; only the terrain's own size does.
            e.terrainData.resize(h.size());
            float lo = Mathf::Infinity, hi = -Mathf::Infinity;
            for (size_t i = 0; i < h.size(); ++i) {
                e.terrainData[i] = h[i] * s.size.y;
                lo = std::min(lo, e.terrainData[i]);
                hi = std::max(hi, e.terrainData[i]);
            }
            // Flat ground would give Bullet a height range of zero, so the range is opened
            // slightly.
            if (hi - lo < 1e-4f) hi = lo + 1e-4f;
            auto field = std::make_unique<btHeightfieldTerrainShape>(s.samplesX, s.samplesZ, e.terrainData.data(), 1.0f,
                                                                     lo, hi, 1, PHY_FLOAT, false);
            // n samples span n - 1 cells: 129 samples over a size of 256 stand 2 apart.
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

// Sets up an object that is in the world by itself and not part of a body's compound. It is
// kinematic if a controller or an attached body carries it along, otherwise static. A trigger
// still reports overlaps but pushes nothing.
void PhysicsWorld::Impl::SetStandaloneFlags(ColliderEntry& e) {
    btCollisionObject* o = e.object.get();
    int flags =
        o->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
    bool moves = e.controller || e.attached;
    flags |= moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    // The forced call is needed because Bullet's plain setActivationState will not leave
    // DISABLE_DEACTIVATION, which an object keeps from a time when it was attached.
    o->forceActivationState(moves ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

// Decides anew, for each collider, whether it is a child of a body's compound or an object of its
// own, and then rebuilds the bodies whose children or kind changed. The colliders must all be done
// first, since they fill the nextChildren lists that the second loop compares with the current
// children.
void PhysicsWorld::Impl::RebuildStructure() {
    structureDirty = false;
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
        // Kinds for which ScaleMatters is false keep their shape when only the scale changes.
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
        // Only solid primitives join the compound. A trigger or another kind of shape on a body
        // stays a separate kinematic object that follows its own transform.
        BodyEntry* target = (e.attached && !e.trigger && Primitive(e.kind)) ? e.attached->entry_ : nullptr;
        if (target) {
            if (e.inWorld) {
                world.removeCollisionObject(e.object.get());
                e.inWorld = false;
            }
            e.object.reset();
            // The body it leaves still has this shape in its compound, so that body must be
            // rebuilt too.
            if (e.body != target && e.body) e.body->rebuild = true;
            e.body = target;
            target->nextChildren.push_back(&e);
            continue;
        }
        if (e.body) e.body->rebuild = true;
        e.body = nullptr;
        e.child = -1;
        // Compares what collision filtering depends on with the values stored on the last pass.
        // Only an object that stays in the world needs Refresh; one added again below is filtered
        // afresh.
        bool filterChanged = e.filterAttached != e.attached || e.filterTrigger != e.trigger ||
                             e.filterLayer != e.layer || e.filterKinematic != (e.attached && e.attached->isKinematic());
        if (!e.object) {
            e.object = std::make_unique<btCollisionObject>();
            e.object->setUserIndex(kStandalone);
            e.object->setUserPointer(&e);
            newShape = true;
        }
        // Taking the object out and adding it again makes Bullet compute its bounds and pairs from
        // the new shape.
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
        // Children are compared in order. Entries are visited in the same order on each pass, so
        // an unchanged body gives equal lists and is left alone.
        if (b->rebuild || b->nextChildren != b->children || kinematic != b->kinematic || !b->inWorld)
            RebuildBody(*b);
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

// Builds the compound from nextChildren and puts the body back into the world. The btRigidBody
// itself is kept between rebuilds, so its velocity survives; the stored velocities are used only
// when it is first created. It is out of the world meanwhile because Bullet sorts bodies into
// static, kinematic and dynamic as they are added.
void PhysicsWorld::Impl::RebuildBody(BodyEntry& b) {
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
    // Bullet reads zero inertia as a locked rotation, so a body without colliders gets a made-up
    // one: mass 2 gives 0.2 about each axis.
    btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(&b.empty) : b.compound.get();
    b.kinematic = rb->isKinematic();
    float mass = b.kinematic ? 0.0f : std::max(rb->mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        if (b.children.empty())
            inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
        else
            b.compound->calculateLocalInertia(mass, inertia);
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
        // setWorldTransform leaves the interpolation transform as it was, so it is moved by hand
        // to keep the two equal.
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        b.body->forceActivationState(ACTIVE_TAG);
        b.body->activate(true);
    }
    b.body->setSleepingThresholds(0.1f, 0.1f);
    ApplyBodySettings(b);
    // Must follow the mass and the transform: the world inertia is worked out from both.
    b.body->updateInertiaTensor();
    world.addRigidBody(b.body.get());
    b.inWorld = true;
    // Comes after addRigidBody, which gives a dynamic body the world's gravity unless its flag
    // forbids it, and a new body has no such flag yet.
    ApplyGravity(b);
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& b) {
    Rigidbody* rb = b.rb;
    int c = static_cast<int>(rb->constraints());
    // A set bit locks an axis through a factor of 0: constraints 66 (2 + 64) gives linear (0, 1,
    // 1) and angular (1, 1, 0).
    b.body->setLinearFactor(btVector3((c & 2) ? 0.0f : 1.0f, (c & 4) ? 0.0f : 1.0f, (c & 8) ? 0.0f : 1.0f));
    b.body->setAngularFactor(btVector3((c & 16) ? 0.0f : 1.0f, (c & 32) ? 0.0f : 1.0f, (c & 64) ? 0.0f : 1.0f));
    // Our drag slows by (1 - drag × dt) a step; Bullet damps by (1 - d)^dt.
    auto damping = [this](float drag) {
        // With drag 1 and a step of 0.02, keep is 0.98 and the damping 1 - 0.98^50 = 0.636;
        // Bullet's 0.364^0.02 is 0.98 again. Drag of 50 or more stops the body within one step.
        // lastStep must be above zero.
        float keep = std::clamp(1.0f - drag * lastStep, 0.0f, 1.0f);
        return 1.0f - std::pow(keep, 1.0f / lastStep);
    };
    b.body->setDamping(damping(rb->drag()), damping(rb->angularDrag()));
}

void PhysicsWorld::Impl::ApplyGravity(BodyEntry& b) {
    if (b.rb->useGravity()) {
        b.body->setFlags(b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.body->setGravity(world.getGravity());
    } else {
        // The flag keeps later changes of the world's gravity off this body; the zero clears the
        // acceleration it already holds, which Bullet would go on applying.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.body->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& b) {
    const Transform* t = b.rb->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // Ends the round trip after a step: Step stores the pose it wrote to the transform, so the
    // body is not teleported or woken by its own motion.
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
    // Refreshes the broadphase bounds now, so that queries made before the next step find the body
    // at its new place.
    if (b.inWorld) world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::SyncEntry(ColliderEntry& e) {
    const Transform* t = e.collider->transform();
    // Checked before the early return, because a new parent can mean another body even when the
    // world pose stays the same.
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
        // The child's frame is relative to the body's pose, which Sync has already updated.
        if (b.compound && e.child >= 0 && e.child < b.compound->getNumChildShapes()) {
            b.compound->updateChildTransform(e.child, ChildLocal(b, e), true);
            if (b.inWorld) world.updateSingleAabb(b.body.get());
        }
    } else if (e.object) {
        e.object->setWorldTransform(BT(e.worldCenter, e.worldRotation));
        if (e.inWorld) world.updateSingleAabb(e.object.get());
    }
}

// Rebuilds at most twice: first so that components that joined or changed have their objects, then
// for the parent and scale changes that SyncEntry finds.
void PhysicsWorld::Impl::Sync() {
    if (structureDirty) RebuildStructure();
    if (moved.empty() && movedBodies.empty()) return;
    // Bodies first: their colliders' compound frames are relative to them. An entry is taken
    // off its queue before it reads its pose, so a later move queues it again.
    syncingBodies.swap(movedBodies);
    for (BodyEntry* b : syncingBodies) {
        b->queued = false;
        SyncBody(*b);
    }
    syncingBodies.clear();
    // Swapping leaves moved free to take new arrivals during the loop without upsetting the
    // iteration.
    syncing.swap(moved);
    for (ColliderEntry* e : syncing) {
        e->queued = false;
        SyncEntry(*e);
    }
    syncing.clear();
    if (structureDirty) RebuildStructure();
}

// Several moves between two syncs queue the entry once; without an owner there is no queue to
// join.
void ColliderEntry::TransformMoved() {
    if (queued || !owner) return;
    queued = true;
    owner->moved.push_back(this);
}

void BodyEntry::TransformMoved() {
    if (queued || !owner) return;
    queued = true;
    owner->movedBodies.push_back(this);
}

// Runs one fixed step: pending moves go to the transforms, Sync takes them to Bullet, forces are
// handed over, the world steps, and the results return to the transforms before messages go out.
void PhysicsWorld::Impl::Step(float dt) {
    // Set first, because a rebuild inside Sync works out damping from it.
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
            // Velocity comes from the distance covered since the last step: 0.1 in 0.02 s is 5.
            // The first kinematic step has no earlier pose and reports zero.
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
                // A sleeping body is not integrated, so it must be woken for the forces to take
                // effect.
                b.body->activate(true);
                b.body->applyCentralImpulse(BV(p.impulse));
                b.body->applyTorqueImpulse(BV(p.angularImpulse));
                b.body->applyCentralForce(BV(p.force));
                b.body->applyTorque(BV(p.torque));
            }
            // Read after the impulses, which change velocity at once, but before gravity and
            // forces, which act during the step.
            b.preStepVelocity = EV(b.body->getLinearVelocity());
        }
        // Cleared for kinematic bodies as well, so forces given to them are dropped and not saved
        // up for when they turn dynamic.
        p.force = p.torque = p.impulse = p.angularImpulse = Vector3::zero;
        p.any = false;
    }
    // With zero substeps Bullet advances by exactly dt in a single step and carries no time over.
    world.stepSimulation(dt, 0, dt);
    for (auto& bp : bodies) {
        BodyEntry& b = *bp;
        // Sleeping bodies have not moved, so their transforms are left untouched and queue
        // nothing.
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

}  // namespace Engine

/*
 * Registers colliders and bodies, holds the settings in force and answers queries, with the Bullet
 * world and the bookkeeping kept in Impl. Adding a collider or body only creates an entry and
 * marks the structure dirty, so its native object can still be absent. Lists in Impl own the
 * entries, while components and transforms are given plain pointers, which removal must clear
 * before it erases an entry. Queries turn the layer mask and trigger choice into a filter and
 * leave the search to Impl.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace Engine {

// ---------------------------------------------------------------- module

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Options{}) {}

// Reads the optional settings file: a path that does not exist is no error and leaves the
// defaults, while a file that fails to load is logged.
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
    // Needed even with the defaults, as this hands layer names, tags and gravity to Layers and the
    // Bullet world.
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
    // All 32 names are set, empty ones too, so names from earlier settings do not linger.
    for (int i = 0; i < 32; ++i) Layers::SetName(i, s.layers[static_cast<size_t>(i)]);
    if (!s.tags.empty()) Layers::SetTags(s.tags);
    set_gravity(s.gravity);
    // The collision matrix may differ now, so each registered collider is refreshed.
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
    // Comes after the world's own call, which can write gravity into bodies, so the per-body value
    // has the last word. Entries still without a native body are passed over.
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
    // Returns when the pair is already in the wanted state, which spares refreshing every
    // collider.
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
    // insert and erase tell whether the set changed, so repeating a call costs no refresh.
    bool changed = ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0;
    if (!changed) return;
    // A collider without an entry has nothing to refresh, yet its pair is still recorded.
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
    e->owner = impl_.get();
    // The raw pointers are handed out before the move below, after which e is null; the entry
    // itself keeps its address.
    c->entry_ = e.get();
    c->world_ = this;
    c->transform()->AddWatcher(e.get());
    impl_->entries.push_back(std::move(e));
    impl_->structureDirty = true;
}

// Undoes AddCollider. The entry first leaves its body, then the Bullet world, the transform's
// watchers and the moved queue, since plain pointers held there would dangle once it is erased at
// the end.
void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderEntry* e = c->entry_;
    if (!e) return;
    auto& w = *impl_;
    if (e->body) {
        BodyEntry* b = e->body;
        // The next child list is the old one without e; the colliders that remain have their child
        // numbers reset to -1 before the body is rebuilt.
        b->nextChildren = b->children;
        b->nextChildren.erase(std::remove(b->nextChildren.begin(), b->nextChildren.end(), e), b->nextChildren.end());
        for (ColliderEntry* other : b->nextChildren) other->child = -1;
        w.RebuildBody(*b);
    }
    if (e->inWorld) w.world.removeCollisionObject(e->object.get());
    c->transform()->RemoveWatcher(e);
    if (e->queued) w.moved.erase(std::remove(w.moved.begin(), w.moved.end(), e), w.moved.end());
    w.ForgetPairsOf(c);
    c->entry_ = nullptr;
    c->world_ = nullptr;
    w.entries.erase(std::remove_if(w.entries.begin(), w.entries.end(), [e](auto& p) { return p.get() == e; }),
                    w.entries.end());
}

// Drops each ignored pair that holds this collider's id: for id 7, (3, 7) and (7, 9) go and (3, 9)
// stays. erase returns the next position, so the iterator is advanced only when nothing was
// erased.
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
    // A second call changes nothing. The native body is not made here, so b->body stays null for
    // now.
    if (rb->entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = rb;
    b->owner = impl_.get();
    rb->entry_ = b.get();
    rb->world_ = this;
    rb->transform()->AddWatcher(b.get());
    impl_->bodies.push_back(std::move(b));
    impl_->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    auto& w = *impl_;
    // Bullet keeps a plain pointer to the body, so it must be taken out before the entry owning it
    // is erased.
    if (b->inWorld) w.world.removeRigidBody(b->body.get());
    rb->transform()->RemoveWatcher(b);
    if (b->queued) w.movedBodies.erase(std::remove(w.movedBodies.begin(), w.movedBodies.end(), b), w.movedBodies.end());
    // Saved while the native body still exists, so BodyVelocity and BodyAngularVelocity go on
    // giving the last motion. For a kinematic body the stored values are left alone.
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
        // Tested apart from body, so an entry that names rb without being in its native body is
        // cleared too.
        if (e->attached == rb) e->attached = nullptr;
    }
    rb->entry_ = nullptr;
    rb->world_ = nullptr;
    w.bodies.erase(std::remove_if(w.bodies.begin(), w.bodies.end(), [b](auto& p) { return p.get() == b; }),
                   w.bodies.end());
    w.structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    if (b->body) {
        // A new mass or kinematic state waits for a structure rebuild; other settings go straight
        // into the live body.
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
    // Without a native body the answer is the value that SetBodyVelocity or RemoveBody last
    // stored.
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
    // Setting a velocity does not wake a sleeping Bullet body, so motion needs activate; zero
    // velocities leave a sleeper asleep.
    if (v != Vector3::zero || w != Vector3::zero) b->body->activate(true);
}

void PhysicsWorld::SetBodySleeping(Rigidbody* rb, bool sleeping) {
    BodyEntry* b = rb->entry_;
    if (!b || !b->body || b->kinematic) return;
    if (sleeping) {
        // Cleared so that the body does not resume its old motion on waking.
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
    // Written as !(radius >= 0) so that NaN is refused along with negative radii.
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return out;
    // A zero radius still gives a sphere with some extent, so a point can be tested.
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
    // Bullet's capsule lies along Y with its height measured between the cap centres, so up is
    // turned onto the axis. From (0, 0, 0) to (0, 0, 4) the height is 4 and the centre (0, 0, 2).
    // When the ends coincide there is no direction, and no turn is made.
    Quaternion q = axis.sqrMagnitude() > 1e-12f ? Quaternion::FromToRotation(Vector3::up, axis) : Quaternion::identity;
    btCapsuleShape capsule(std::max(radius, 1e-5f), axis.magnitude());
    return !impl_->Overlap(capsule, BT((start + end) * 0.5f, q), impl_->MakeFilter(layerMask, triggers), true).empty();
}

bool PhysicsWorld::RaycastCollider(const Collider* collider, const Ray& ray, float maxDistance, RaycastHit* hit) {
    impl_->Sync();
    const ColliderEntry* e = collider->entry_;
    if (!e || !e->shape) return false;
    Impl::Filter f;
    // Narrows the search to this one collider; the caller has no layer mask or trigger choice to
    // give.
    f.only = e;
    return impl_->Raycast(ray.origin(), ray.direction(), maxDistance, f, hit);
}

}  // namespace Engine

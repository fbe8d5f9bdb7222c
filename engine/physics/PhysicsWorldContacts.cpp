// The physics world's pair filter, touching pairs and their trigger and collision messages.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

// Whether two colliders may touch at all: trigger pairs need a body or a controller on one
// side, solid pairs a non-kinematic body.
bool PhysicsWorld::Impl::Allowed(const ColliderEntry* a, const ColliderEntry* b) const {
    if (a == b) return false;
    if (a->collider->gameObject() == b->collider->gameObject()) return false;
    // The null check matters: two colliders without a body both have a null attached pointer and
    // must not count as sharing one.
    if (a->attached && a->attached == b->attached) return false;
    if (!settings.LayersCollide(a->layer, b->layer)) return false;
    if (Ignored(a, b)) return false;
    // A kinematic body is a mover, so it still pairs with triggers. In a solid pair it does not
    // count, nor does a controller, since dynamicSide() asks for a non-kinematic body.
    if (a->trigger || b->trigger) return a->mover() || b->mover();
    return a->dynamicSide() || b->dynamicSide();
}

// One allowed pair of colliders keeps the whole pair of Bullet objects, as a body may carry many
// colliders. The answer is therefore coarse, and CollectAndSend asks Allowed again for each
// contact. ForEachCollider cannot be stopped early, so the flag turns the rest of the walk into
// no-ops.
bool PhysicsWorld::Impl::ObjectsInteract(const btCollisionObject* o0, const btCollisionObject* o1) const {
    bool any = false;
    ForEachCollider(o0, [&](ColliderEntry* a) {
        if (any) return;
        ForEachCollider(o1, [&](ColliderEntry* b) {
            if (!any && Allowed(a, b)) any = true;
        });
    });
    return any;
}

// An attached body comes first and gives the velocity stored in its entry, not the one it has now;
// a controller gives its current velocity, and a plain collider counts as still.
Vector3 PhysicsWorld::Impl::PreStepVelocity(const ColliderEntry* e) const {
    if (e->attached && e->attached->entry_) return e->attached->entry_->preStepVelocity;
    if (e->controller) return e->controller->velocity();
    return Vector3::zero;
}

// Works in three passes: gather the pairs touching now from Bullet's manifolds, compare them with
// the remembered pairs to build events, then replace the memory and send. No handler runs until
// the last pass, so the manifolds and both maps are read undisturbed.
void PhysicsWorld::Impl::CollectAndSend() {
    std::map<std::pair<int, int>, Touch> current;
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // The point's index picks the child collider of a compound body. EntryOf ignores it
            // for a standalone object and falls back to the sole child when it is out of range.
            ColliderEntry* e0 = EntryOf(o0, pt.m_index0);
            ColliderEntry* e1 = EntryOf(o1, pt.m_index1);
            if (!e0 || !e1 || e0 == e1) continue;
            bool trigger = e0->trigger || e1->trigger;
            // Bullet also keeps points whose surfaces are still apart. At a distance of 0.005 two
            // solids count as touching, but a trigger pair does not.
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            if (!Allowed(e0, e1)) continue;
            auto key = Key(e0->collider, e1->collider);
            // Key puts the smaller id first, so the pair lands in one Touch whichever way round
            // Bullet holds it. A null a marks a Touch just made by this lookup.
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
        // A pair whose trigger flag changed counts as ended here and as new below, so it gets an
        // Exit of the old kind and an Enter of the new one.
        if (it != current.end() && it->second.trigger == rec.trigger) continue;
        if (!rec.a || !rec.b) continue;
        // Each side's Collision names the other collider. An Exit carries no contacts, velocity or
        // impulse.
        Event ev{EventKind::Exit, rec.trigger, rec.a, rec.b, Collision(rec.b.get()), Collision(rec.a.get())};
        events.push_back(std::move(ev));
    }
    std::map<std::pair<int, int>, PairRecord> next;
    for (auto& [key, t] : current) {
        auto it = touching.find(key);
        bool was = it != touching.end() && it->second.trigger == t.trigger;
        next[key] = PairRecord{Ref<Collider>(t.a->collider), Ref<Collider>(t.b->collider), t.trigger};
        if (was && !t.trigger) continue;  // no stay message for solid contacts
        Event ev{was ? EventKind::Stay : EventKind::Enter,
                 t.trigger,
                 Ref<Collider>(t.a->collider),
                 Ref<Collider>(t.b->collider),
                 Collision(t.b->collider),
                 Collision(t.a->collider)};
        if (!t.trigger) {
            Vector3 va = PreStepVelocity(t.a), vb = PreStepVelocity(t.b);
            for (auto& c : t.contactsA) {
                ev.forA.AddContact(c);
                // B sees the same point and separation, with the normal reversed and the colliders
                // swapped.
                ev.forB.AddContact(ContactPoint(c.point(), -c.normal(), c.separation(), t.b->collider, t.a->collider));
            }
            // Velocity of the other side as seen from this one: with a at rest and b moving at (0,
            // -3, 0), A gets (0, -3, 0) and B gets (0, 3, 0).
            ev.forA.set_relativeVelocity(vb - va);
            ev.forB.set_relativeVelocity(va - vb);
            ev.forA.set_impulse(t.impulseOnA);
            ev.forB.set_impulse(-t.impulseOnA);
        }
        events.push_back(std::move(ev));
    }
    // The new set must be in place before sending, so that a handler which leads to ForgetPairsOf
    // edits the current pairs. Exits were queued first and so go out before stays and enters.
    touching = std::move(next);
    for (auto& ev : events) Send(ev);
}

// Trigger messages go to the trigger's own object; otherwise to the body's object, or the
// collider's object when it has no body.
GameObject* PhysicsWorld::Impl::Recipient(Collider* c, bool triggerMessage) {
    if (triggerMessage && c->isTrigger()) return c->gameObject();
    if (Rigidbody* rb = c->attachedRigidbody()) return rb->gameObject();
    return c->gameObject();
}

// Receivers are listed before any is called, so a handler that adds or removes components does not
// disturb the walk over Components(). Each is asked again whether it is alive just before its
// call, as an earlier handler may have ended it.
template <class Fn>
void PhysicsWorld::Impl::Deliver(GameObject* go, const char* what, Fn&& fn) {
    if (!Alive(go)) return;
    std::vector<Behaviour*> receivers;
    for (auto& c : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive()) receivers.push_back(b);
    for (Behaviour* b : receivers)
        if (b->IsAlive()) Runtime::Guard(what, b, [&] { fn(b); });
}

void PhysicsWorld::Impl::Send(const Event& ev) {
    Collider* a = ev.a.get();
    Collider* b = ev.b.get();
    if (!a || !b) return;
    if (ev.trigger) {
        const char* what = ev.kind == EventKind::Enter  ? "OnTriggerEnter"
                           : ev.kind == EventKind::Stay ? "OnTriggerStay"
                                                        : "OnTriggerExit";
        auto call = [&ev](Behaviour* r, Collider* other) {
            if (ev.kind == EventKind::Enter)
                r->OnTriggerEnter(other);
            else if (ev.kind == EventKind::Stay)
                r->OnTriggerStay(other);
            else
                r->OnTriggerExit(other);
        };
        Deliver(Recipient(a, true), what, [&](Behaviour* r) { call(r, b); });
        // The first delivery may have run code that destroyed either collider, so both references
        // are read again before the second.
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

// Drops the pairs without sending an Exit; if the collider touches the same partner again, that is
// a fresh Enter. Its id may be on either side of the key, since keys are ordered by size.
void PhysicsWorld::Impl::ForgetPairsOf(const Collider* c) {
    int id = c->GetInstanceID();
    for (auto it = touching.begin(); it != touching.end();)
        if (it->first.first == id || it->first.second == id)
            it = touching.erase(it);
        else
            ++it;
}

// Bullet asks this when it adds an overlapping pair, in place of its own group and mask test. A
// change in what Allowed reads reaches pairs already made only once the object's proxy is
// refreshed.
bool PhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    return impl->ObjectsInteract(static_cast<btCollisionObject*>(p0->m_clientObject),
                                 static_cast<btCollisionObject*>(p1->m_clientObject));
}

}  // namespace Engine

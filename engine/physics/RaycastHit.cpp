/*
 * Setting the collider also captures its body, which transform() prefers and gameObject() ignores.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void RaycastHit::set_collider(Collider* c) {
    collider_.Reset(c);
    // Null clears the body too, so none lingers from an earlier hit.
    rigidbody_.Reset(c ? c->attachedRigidbody() : nullptr);
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody_.get()) return rb->transform();
    if (Collider* c = collider_.get()) return c->transform();
    return nullptr;
}

// May differ from transform()'s object when the body sits elsewhere.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider_.get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace Engine

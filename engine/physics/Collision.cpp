/*
 * Holds what a contact report says about the other collider and finds its body, object and
 * transform on request.
 */
#include "engine/physics/Collision.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

ContactPoint::ContactPoint(const Vector3& point, const Vector3& normal, float separation, Collider* thisCollider,
                           Collider* otherCollider)
    : point_(point), normal_(normal), separation_(separation), this_(thisCollider), other_(otherCollider) {}

// The body is looked up once, here, so later reparenting does not change which one is reported.
Collision::Collision(Collider* other) : collider_(other), rigidbody_(other ? other->attachedRigidbody() : nullptr) {}

GameObject* Collision::gameObject() const {
    Collider* c = collider_.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    // For a collider on a child object this gives the body's transform, while gameObject() still
    // gives the child.
    if (Rigidbody* rb = rigidbody_.get()) return rb->transform();
    if (Collider* c = collider_.get()) return c->transform();
    return nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // Checked while still signed, since -1 would become a huge index after the cast.
    if (index < 0 || index >= contactCount())
        throw std::out_of_range("Collision.GetContact: index " + std::to_string(index) + " outside " +
                                std::to_string(contactCount()) + " contacts");
    return contacts_[static_cast<size_t>(index)];
}

}  // namespace Engine

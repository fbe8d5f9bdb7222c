/*
 * Holds what one contact of a character move touched, and reaches the object and transform through
 * the stored collider when asked instead of keeping them.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// The body is looked up once here, so a later change of attachment does not show; a null collider
// gives a null body.
ControllerColliderHit::ControllerColliderHit(CharacterController* controller, Collider* collider, const Vector3& point,
                                             const Vector3& normal, const Vector3& moveDirection, float moveLength)
    : controller_(controller),
      collider_(collider),
      rigidbody_(collider ? collider->attachedRigidbody() : nullptr),
      point_(point),
      normal_(normal),
      moveDirection_(moveDirection),
      moveLength_(moveLength) {}

GameObject* ControllerColliderHit::gameObject() const {
    Collider* c = collider_.get();
    return c ? c->gameObject() : nullptr;
}

Transform* ControllerColliderHit::transform() const {
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

}  // namespace Engine

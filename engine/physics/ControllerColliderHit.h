#pragma once
// One collider a character controller touched during Move, reported while the move runs.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CharacterController;
class Collider;
class Rigidbody;
class Transform;
class GameObject;

class ControllerColliderHit {
public:
    ControllerColliderHit() = default;
    ControllerColliderHit(CharacterController* controller, Collider* collider, const Vector3& point,
                          const Vector3& normal, const Vector3& moveDirection, float moveLength);

    CharacterController* controller() const { return controller_.get(); }
    Collider* collider() const { return collider_.get(); }
    // The touched collider's object and transform.
    GameObject* gameObject() const;
    Transform* transform() const;
    // The touched collider's attached body, or none.
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    Vector3 point() const { return point_; }
    // Surface normal at the contact, pointing towards the controller.
    Vector3 normal() const { return normal_; }
    // Unit direction of the sweep that touched the collider.
    Vector3 moveDirection() const { return moveDirection_; }
    // How far that sweep moved before it touched.
    float moveLength() const { return moveLength_; }

private:
    Ref<CharacterController> controller_;
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 point_;
    Vector3 normal_;
    Vector3 moveDirection_;
    float moveLength_ = 0.0f;
};

}  // namespace Engine

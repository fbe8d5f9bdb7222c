/*
 * Grabs, carries and drops a rigid body by button. AfterUpdate first handles the button, which
 * either clears target or casts a ray for a new body, and then steers the held body by setting its
 * velocities rather than its position.
 */
#include "Amble/PickUpModule.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Amble {

ENGINE_REGISTER(PickUpModule, "Amble.PickUpModule").Base("Amble.PlayerModule");

void PickUpModule::Fields(Engine::FieldVisitor& f) {
    PlayerModule::Fields(f);
    f("MaxPickupDistance", MaxPickupDistance);
    f("MaxPickupMass", MaxPickupMass);
    f("MoveForce", MoveForce);
    f("PickUpButton", PickUpButton);
}

void PickUpModule::AfterUpdate() {
    Engine::Camera* cam = Camera();
    if (!cam) return;
    Engine::Transform* view = cam->transform();
    if (Engine::Input::GetButtonDown(PickUpButton)) {
        if (target) {
            target.Reset();
        } else {
            Engine::RaycastHit hit;
            if (Engine::Physics::Raycast(view->position(), view->forward(), hit, MaxPickupDistance)) {
                Engine::Rigidbody* body = hit.collider() ? hit.collider()->attachedRigidbody() : nullptr;
                // Colliders without a body, kinematic bodies and heavier ones are refused; a mass
                // equal to the limit still passes.
                if (body && !body->isKinematic() && body->mass() <= MaxPickupMass) {
                    target.Reset(body);
                    originalRotation = body->rotation();
                }
            }
        }
    }

    // Read after the button, so a body grabbed in this frame is steered at once and a dropped one
    // is left alone.
    Engine::Rigidbody* body = target.get();
    if (!body) return;
    Engine::Quaternion delta = view->rotation() * Engine::Quaternion::Inverse(originalRotation) *
                               Engine::Quaternion::Inverse(body->rotation());
    float angle = 0;
    Engine::Vector3 axis;
    delta.ToAngleAxis(angle, axis);
    // Turns the shorter way round: 270 degrees becomes -90.
    if (angle > 180.0f) angle -= 360.0f;
    // A rotation close to none may give no usable axis, and a non-finite angular velocity must not
    // reach the body.
    if (!std::isfinite(axis.x) || !std::isfinite(axis.y) || !std::isfinite(axis.z)) return;
    Engine::Vector3 angular = axis.normalized() * angle * 0.015707962f * MoveForce;
    if (angular.sqrMagnitude() <= 0.05f) angular = Engine::Vector3::zero;
    body->set_angularVelocity(angular);
    // The speed grows with the distance to the holding point: at a MoveForce of 5, a body 0.5
    // units away moves at 2.5 units per second and slows as it arrives.
    body->set_velocity((view->position() + view->forward() * MaxPickupDistance - body->position()) * MoveForce);
}

}  // namespace Amble

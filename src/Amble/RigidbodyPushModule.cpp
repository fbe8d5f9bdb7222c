/*
 * Turns the character's collisions into pushes on loose rigidbodies. Initialize hooks OnCollision
 * to the controller's event and OnDestroy unhooks it, with subscribed_ keeping the two paired.
 */
#include "Amble/RigidbodyPushModule.h"

#include "Amble/Player.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Amble {

ENGINE_REGISTER(RigidbodyPushModule, "Amble.RigidbodyPushModule").Base("Amble.PlayerModule");

void RigidbodyPushModule::Fields(Engine::FieldVisitor& f) {
    PlayerModule::Fields(f);
    f("PushForce", PushForce);
}

void RigidbodyPushModule::Initialize() {
    // A second Initialize must not subscribe twice, or each hit would push double.
    if (Amble::Player* p = Player(); p && !subscribed_) {
        p->CollisionDetected.Subscribe(Player::CollisionDetectedHandler(this, &RigidbodyPushModule::OnCollision));
        subscribed_ = true;
    }
}

void RigidbodyPushModule::OnDestroy() {
    if (!subscribed_) return;
    if (Amble::Player* p = Player())
        p->CollisionDetected.UnSubscribe(Player::CollisionDetectedHandler(this, &RigidbodyPushModule::OnCollision));
    subscribed_ = false;
}

void RigidbodyPushModule::OnCollision(Engine::ControllerColliderHit hit) {
    Amble::Player* p = Player();
    // The subscription outlives switching the module off, so Enabled() is checked on each hit.
    if (!Enabled() || !p) return;
    Engine::Collider* collider = hit.collider();
    Engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    if (!body || body->isKinematic()) return;
    // Height is dropped so that falling or the pull onto the ground adds no push: a FinalMovement
    // of (3, -10, 4) counts as 5, giving 50 at PushForce 10.
    Engine::Vector3 planar(p->FinalMovement.x, 0, p->FinalMovement.z);
    Engine::Vector3 force = hit.moveDirection().normalized() * (planar.magnitude() * PushForce);
    body->AddForceAtPosition(force, hit.point(), Engine::ForceMode::Force);
}

}  // namespace Amble

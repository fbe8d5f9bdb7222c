/*
 * Catches a cart through trigger reports and moves it in two stages. While a collider stays in the
 * volume, each physics step pulls the cart toward targetTransform; on arrival, or when the cart
 * leaves early, the isDrop cell turns true. That cell is the switch between the stages: from then
 * on Update carries the cart to DropTarget with growing speed, then disables the magnet. Without
 * an isDrop cell the second stage never starts.
 */
#include "GameCore/InteractiveObject/Cart/CartMagnet.h"

#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(CartMagnet, "GameCore.InteractiveObject.CartMagnet").Base("Engine.Behaviour");

void CartMagnet::Fields(Engine::FieldVisitor& f) {
    f("targetTransform", targetTransform);
    f("DropTarget", DropTarget);
    f("DropTime", DropTime);
    f("LocalTime", LocalTime);
    f("Distance", Distance);
    f("isDrop", isDrop);
}

Cart* CartMagnet::CartOf(Engine::Collider* other) {
    // The tag is tested on the collider itself, while the Cart may sit on a parent.
    if (!Engine::Alive(other) || !other->CompareTag("InteractiveObject")) return nullptr;
    return other->GetComponentInParent<Cart>();
}

bool CartMagnet::Dropping() const { return isDrop && isDrop->Cell.value(); }

void CartMagnet::SetKinematic(bool kinematic) {
    Cart* cart = _cart.get();
    auto* rb = cart ? cart->GetComponent<Engine::Rigidbody>() : nullptr;
    if (!rb) return;
    rb->set_isKinematic(kinematic);
    // A kinematic body reports the pull as its velocity: released, it would fly on with it.
    if (!kinematic) rb->set_velocity(Engine::Vector3::zero);
}

// Trigger reports reach disabled components too: a magnet that has ended stays out of it.
void CartMagnet::OnTriggerEnter(Engine::Collider* other) {
    if (!enabled()) return;
    if (Cart* cart = CartOf(other)) {
        _cart.Reset(cart);
        SetKinematic(true);
    }
}

void CartMagnet::OnTriggerStay(Engine::Collider* other) {
    // Once the drop has begun the pull must stop, or it and Update would both move the cart.
    if (!enabled() || !Engine::Alive(other) || !_cart || Dropping() || !targetTransform) return;
    float now = Engine::Time::fixedTime();
    if (now == lastPull_) return;
    lastPull_ = now;
    Engine::Transform* t = _cart->transform();
    Engine::Vector3 target = targetTransform->position();
    if (Engine::Vector3::Distance(t->position(), target) > Distance) {
        t->set_position(Engine::Vector3::MoveTowards(t->position(), target, LocalTime * Engine::Time::deltaTime()));
        return;
    }
    SetKinematic(false);
    if (isDrop) isDrop->SetValue(true);
}

void CartMagnet::OnTriggerExit(Engine::Collider* other) {
    if (!enabled() || !_cart) return;
    // The exit of another cart is ignored. The body is not released here; that waits until Update
    // reaches DropTarget.
    if (CartOf(other) == _cart.get() && isDrop) isDrop->SetValue(true);
}

void CartMagnet::Update() {
    if (!Dropping() || !_cart || !DropTarget) return;
    Engine::Transform* t = _cart->transform();
    Engine::Vector3 target = DropTarget->position();
    if (Engine::Vector3::Distance(t->position(), target) <= Distance) {
        set_enabled(false);
        SetKinematic(false);
        return;
    }
    float dt = Engine::Time::deltaTime();
    t->set_position(Engine::Vector3::MoveTowards(t->position(), target, _currentSpeed * dt));
    // The first frame moves nothing, as the speed starts at 0. DropTime is both rate and limit, so
    // full speed takes about one second whatever its value: with 3, the speed gains 3 m/s per
    // second up to about 3 m/s.
    if (_currentSpeed < DropTime) _currentSpeed += DropTime * dt;
}

}  // namespace GameCore::InteractiveObject

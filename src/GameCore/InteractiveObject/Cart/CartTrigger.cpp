/*
 * Turns a cart's UpdateWallCollision off when its collider enters the volume and on again when it
 * leaves. The Cart is looked up with GetComponent, on the collider's own object, so a collider on
 * a child object changes nothing.
 */
#include "GameCore/InteractiveObject/Cart/CartTrigger.h"

#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(CartTrigger, "GameCore.InteractiveObject.CartTrigger").Base("Engine.Behaviour");

void CartTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!Engine::Alive(other)) return;
    if (auto* cart = other->GetComponent<Cart>()) cart->UpdateWallCollision = false;
}

void CartTrigger::OnTriggerExit(Engine::Collider* other) {
    if (!Engine::Alive(other)) return;
    if (auto* cart = other->GetComponent<Cart>()) cart->UpdateWallCollision = true;
}

}  // namespace GameCore::InteractiveObject

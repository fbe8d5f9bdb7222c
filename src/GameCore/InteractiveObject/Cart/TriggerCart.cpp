/*
 * Mirrors a cart's presence into the _isActive cell. Both trigger callbacks go through Write,
 * which filters the collider and stores true on entry and false on exit.
 */
#include "GameCore/InteractiveObject/Cart/TriggerCart.h"

#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(TriggerCart, "GameCore.InteractiveObject.TriggerCart").Base("Engine.Behaviour");

void TriggerCart::Fields(Engine::FieldVisitor& f) { f("_isActive", _isActive); }

void TriggerCart::OnTriggerEnter(Engine::Collider* other) { Write(other, true); }

void TriggerCart::OnTriggerExit(Engine::Collider* other) { Write(other, false); }

void TriggerCart::Write(Engine::Collider* other, bool inside) {
    // Trigger colliders are skipped so that a cart's own trigger volume does not count as the
    // cart.
    if (!Engine::Alive(other) || other->isTrigger() || !other->GetComponentInParent<Cart>()) return;
    if (auto* cell = _isActive.get()) cell->SetValue(inside);
}

}  // namespace GameCore::InteractiveObject

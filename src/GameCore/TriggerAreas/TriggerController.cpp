#include "GameCore/TriggerAreas/TriggerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(TriggerController, "GameCore.InteractiveObject.TriggerController").Base("Engine.Behaviour");

namespace {
// The player's body: the entering collider when it is a capsule, else the object's capsule.
Engine::Collider* CapsuleOf(Engine::Collider* other) {
    if (dynamic_cast<Engine::CapsuleCollider*>(other) || dynamic_cast<Engine::CharacterController*>(other))
        return other;
    Engine::GameObject* go = other->gameObject();
    if (auto* capsule = go->GetComponent<Engine::CapsuleCollider>()) return capsule;
    return go->GetComponent<Engine::CharacterController>();
}
}  // namespace

void TriggerController::set_OnTrigger(bool value) {
    if (_onTrigger == value) return;
    _onTrigger = value;
    OnChangeTriggerState.Invoke(value);
}

// A re-enabled volume starts empty; a player still inside is reported again by a new enter.
// The player is forgotten too: one who left while the volume was out of the world got no leave,
// and must not be brought back by some other body entering.
void TriggerController::OnEnable() {
    player_.Reset();
    if (_onTrigger) set_OnTrigger(false);
}

void TriggerController::OnTriggerEnter(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) player_.Reset(CapsuleOf(other));
    set_OnTrigger(player_ != nullptr);
}

void TriggerController::OnTriggerExit(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) player_.Reset();
    set_OnTrigger(player_ != nullptr);
}

}  // namespace GameCore::InteractiveObject

/*
 * Forwards a player's entry to the Action method of the IInteractiveObject component on the linked
 * object.
 */
#include "GameCore/TriggerAreas/TriggerToAction.h"

#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(TriggerToAction, "GameCore.InteractiveObject.TriggerToAction").Base("Engine.Behaviour");

void TriggerToAction::Fields(Engine::FieldVisitor& f) { f("interactiveObject", interactiveObject); }

void TriggerToAction::OnTriggerEnter(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player") || !interactiveObject) return;
    // The component is looked up anew on each entry, and a linked object without one is passed
    // over silently.
    if (auto* target = interactiveObject->GetComponent<IInteractiveObject>()) target->Action(nullptr);
}

}  // namespace GameCore::InteractiveObject

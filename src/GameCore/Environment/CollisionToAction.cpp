/*
 * Forwards a character bump to another object by calling Action on its IInteractiveObject
 * component, so touching one thing can work another. An unset reference or a target without that
 * component leaves the bump without effect.
 */
#include "GameCore/Environment/CollisionToAction.h"

#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Environment {

ENGINE_REGISTER(CollisionToAction, "GameCore.Environment.CollisionToAction").Base("Engine.Behaviour");

void CollisionToAction::Fields(Engine::FieldVisitor& f) { f("interactiveObject", interactiveObject); }

void CollisionToAction::OnCharacterCollision(const Engine::ControllerColliderHit&) {
    if (!interactiveObject) return;
    if (auto* target = interactiveObject->GetComponent<InteractiveObject::IInteractiveObject>()) target->Action(nullptr);
}

}  // namespace GameCore::Environment

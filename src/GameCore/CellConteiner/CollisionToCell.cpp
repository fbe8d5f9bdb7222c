/*
 * Turns a character collision into two writes on the referenced container's cell, or logs an error
 * when that reference is missing.
 */
#include "GameCore/CellConteiner/CollisionToCell.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::CommonSystem {

ENGINE_REGISTER(CollisionToCell, "GameCore.CommonSystem.CollisionToCell").Base("Engine.Behaviour");

void CollisionToCell::Fields(Engine::FieldVisitor& f) { f("_isInCollision", _isInCollision); }

void CollisionToCell::OnCharacterCollision(const Engine::ControllerColliderHit&) {
    if (!_isInCollision) {
        Engine::Debug::LogError("CollisionToCell on '" + gameObject()->name() + "': no _isInCollision");
        return;
    }
    // Both writes go through the cell; set directly, Value would show the next update only the
    // final false.
    _isInCollision->SetValue(true);
    _isInCollision->SetValue(false);
}

}  // namespace GameCore::CommonSystem

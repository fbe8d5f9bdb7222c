/*
 * Sends trigger enter and exit through one filter for the Player tag and records the result in a
 * container.
 */
#include "GameCore/CellConteiner/TriggerToCell.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::CommonSystem {

ENGINE_REGISTER(TriggerToCell, "GameCore.CommonSystem.TriggerToCell").Base("Engine.Behaviour");

void TriggerToCell::Fields(Engine::FieldVisitor& f) { f("_isInTrigger", _isInTrigger); }

void TriggerToCell::OnTriggerEnter(Engine::Collider* other) { Write(other, true); }

void TriggerToCell::OnTriggerExit(Engine::Collider* other) { Write(other, false); }

void TriggerToCell::Write(Engine::Collider* other, bool inside) {
    // The collider may already be destroyed when the event arrives, so it is tested before its tag
    // is read.
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    if (!_isInTrigger) {
        Engine::Debug::LogError("TriggerToCell on '" + gameObject()->name() + "': no _isInTrigger");
        return;
    }
    // An enter and an exit between two updates of the container cancel out, and the cell's
    // listeners hear neither.
    _isInTrigger->Value = inside;
}

}  // namespace GameCore::CommonSystem

/*
 * Tracks whether the player is inside and flips a bool cell when pressed. Enabling and disabling
 * keep the area's place in the shared ResponseAreaController list, whose Action calls back into
 * this one for areas with PlayerInside set.
 */
#include "GameCore/ItemSystemControllers/ResponseArea.h"

#include "Amble/Player.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/ItemSystemControllers/ResponseAreaController.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(ResponseArea, "GameCore.ItemSystemControllers.ResponseArea").Base("Engine.Behaviour");

void ResponseArea::Fields(Engine::FieldVisitor& f) {
    f("_oneUse", _oneUse);
    f("_isActive", _isActive);
    f("_timeDestroy", _timeDestroy);
}

void ResponseArea::OnEnable() { ResponseAreaController::Register(this); }
void ResponseArea::OnDisable() { ResponseAreaController::UnRegister(this); }

void ResponseArea::Action() {
    if (_isActive) _isActive->SetValue(!_isActive->Cell.value());
    if (_oneUse) {
        // Leaves the list at once, since the object lives on for _timeDestroy seconds, 3 by
        // default, and another press in that time would flip the cell back.
        ResponseAreaController::UnRegister(this);
        Engine::Object::Destroy(gameObject(), _timeDestroy);
    }
}

void ResponseArea::OnTriggerEnter(Engine::Collider* other) {
    if (other && other->gameObject()->GetComponent<Amble::Player>()) PlayerInside = true;
}

void ResponseArea::OnTriggerExit(Engine::Collider* other) {
    if (other && other->gameObject()->GetComponent<Amble::Player>()) PlayerInside = false;
}

}  // namespace GameCore::ItemSystemControllers

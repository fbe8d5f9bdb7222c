/*
 * Switches the lights found on the held item's world copy. SetTarget gathers them, Apply flips
 * them and Exit turns them off. SetTarget drops the old list without touching its lights, so Exit
 * must come first if they are to go out.
 */
#include "GameCore/ItemSystemControllers/FlashlightActionController.h"

#include "GameCore/Item/ItemTag.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(FlashlightActionController, "GameCore.ItemSystemControllers.FlashlightActionController")
    .Base("Engine.Behaviour");

void FlashlightActionController::Fields(Engine::FieldVisitor& f) { f("_iconType", _iconType); }

void FlashlightActionController::SetTarget(const std::shared_ptr<Item::Item>& item) {
    _item = item;
    _lights.clear();
    if (!item) {
        _itemConfig = nullptr;
        _itemTag.Reset();
        return;
    }
    _itemTag.Reset(WorldCopyOf(*item));
    _itemConfig = &RowOf(*item);
    // The tag needs no check, since WorldCopyOf throws rather than return null.
    for (auto* l : _itemTag->gameObject()->GetComponentsInChildren<Engine::Light>(true)) _lights.emplace_back(l);
}

void FlashlightActionController::SetLights(bool on) {
    for (auto& l : _lights)
        if (l) l->set_enabled(on);
}

void FlashlightActionController::Apply() {
    // Flips the remembered state, not that of the lights, so the first Apply after Exit turns them
    // on.
    _isActive = !_isActive;
    SetLights(_isActive);
}

void FlashlightActionController::Exit() {
    _isActive = false;
    SetLights(false);
}

}  // namespace GameCore::ItemSystemControllers

/*
 * Gathers the selectable colliders of a collectable, moves it under the given parent and then lets
 * the base class follow the container's cell, switching those colliders with each value.
 */
#include "GameCore/Item/Hide/CollectableItemHide.h"

#include "GameCore/Item/Collectable/CollectableItem.h"
#include "GameCore/Item/Hide/HideLayers.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(CollectableItemHide, "GameCore.Item.CollectableItemHide").Base("Engine.Behaviour");

void CollectableItemHide::Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent) {
    int interactive = Engine::LayerMask::NameToLayer("InteractiveObject");
    _objColliders.clear();
    // Only colliders on "InteractiveObject" at this moment are managed. The search must therefore
    // come before Observe, whose first notification may already move them to another layer.
    for (auto* c : gameObject()->GetComponentsInChildren<Engine::Collider>(false))
        if (c->gameObject()->layer() == interactive) {
            c->gameObject()->set_tag("PriorityInteractiveObject");
            _objColliders.emplace_back(c);
        }
    if (auto* pickup = GetComponent<CollectableItem>()) pickup->transform()->SetParent(parent, true);
    Observe(observedCell, targetValue);
}

// The cell is compared, not used directly: with TargetValue false, a cell value of false makes the
// colliders selectable.
void CollectableItemHide::OnCellChanged(bool value) { SetSelectable(_objColliders, value == TargetValue); }

void CollectableItemHide::Disposable() { SetSelectable(_objColliders, true); }

}  // namespace GameCore::Item

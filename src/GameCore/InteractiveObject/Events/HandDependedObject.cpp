/*
 * Switches four authored lists according to the item in the hand. Start applies the not-held state
 * and subscribes to the inventory's hand, and each update then passes through OnItemUpdate to
 * Apply. Both OnDisable and OnDestroy end the subscription, and since only Start subscribes,
 * enabling the component again does not resume it.
 */
#include "GameCore/InteractiveObject/Events/HandDependedObject.h"

#include "GameCore/Item/Hand/IHand.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/StartUp.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(HandDependedObject, "GameCore.InteractiveObject.HandDependedObject").Base("Engine.Behaviour");

void HandDependedObject::Fields(Engine::FieldVisitor& f) {
    f("requiredItem", requiredItem);
    f("_activeObjects", _activeObjects);
    f("_activeComponentns", _activeComponentns);
    f("_disactiveObjects", _disactiveObjects);
    f("_disactiveComponentns", _disactiveComponentns);
}

void HandDependedObject::Start() {
    // Comes before the subscription so that it cannot overwrite the result of an update, and gives
    // the lists a defined state when there is no inventory.
    Apply(false);
    Item::StartUp* root = Item::StartUp::Instance();
    if (!root || !root->Inventory()) return;
    root->Inventory()->Hand().SubscribeOnItemUpdate(Item::OnItemUpdate(this, &HandDependedObject::OnItemUpdate));
    listening_ = true;
}

void HandDependedObject::OnDisable() { StopListening(); }
void HandDependedObject::OnDestroy() { StopListening(); }

void HandDependedObject::StopListening() {
    if (!listening_) return;
    // Cleared first, so the second of OnDisable and OnDestroy returns at once.
    listening_ = false;
    if (Item::StartUp* root = Item::StartUp::Instance(); root && root->Inventory())
        root->Inventory()->Hand().UnSubscribeOnItemUpdate(
            Item::OnItemUpdate(this, &HandDependedObject::OnItemUpdate));
}

void HandDependedObject::OnItemUpdate(std::shared_ptr<Item::Item>, std::shared_ptr<Item::Item> next) {
    // A null next item counts as not held.
    Apply(next && next->Type() == requiredItem);
}

void HandDependedObject::Apply(bool held) {
    for (auto& o : _activeObjects) Tidepool::ReactiveUI::SetActiveSafe(o, held);
    for (auto& c : _activeComponentns)
        if (c) c->set_enabled(held);
    // Applied after the active list, so an object placed in both lists ends up inactive while the
    // item is held.
    for (auto& o : _disactiveObjects) Tidepool::ReactiveUI::SetActiveSafe(o, !held);
    for (auto& c : _disactiveComponentns)
        if (c) c->set_enabled(!held);
}

}  // namespace GameCore::InteractiveObject

/*
 * Ties an item's selectability to a container's cell until the item reaches the hand. Init finds
 * the item and its tag, moves it under the container, then starts observing the cell and the hand.
 * Dispose ends both and destroys the component.
 */
#include "GameCore/Item/Hide/ItemHide.h"

#include <stdexcept>

#include "GameCore/Item/Hide/HideLayers.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemHide, "GameCore.Item.ItemHide").Base("Engine.Behaviour");

void ItemHide::Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent) {
    StartUp* root = StartUp::Instance();
    if (!root) throw std::out_of_range("ItemHide: no item root");
    // An ItemTag beside this component is required: its Colliders are read below without a check.
    _itemTag.Reset(GetComponent<ItemTag>());
    _item = root->ItemPresenter()->GetItemByTag(_itemTag.get());
    transform()->SetParent(parent, true);
    // "LocationTracker" colliders keep their tag, which the new one would overwrite.
    for (auto& c : _itemTag->Colliders)
        if (c && !c->gameObject()->CompareTag("LocationTracker")) c->gameObject()->set_tag("PriorityInteractiveObject");
    // Comes after _itemTag is set, since OnCellChanged ignores values without it and the cell's
    // current value would be lost.
    Observe(observedCell, targetValue);
    if (!listening_) {
        root->Inventory()->Hand().SubscribeOnItemUpdate(OnItemUpdate(this, &ItemHide::OnHandChanged));
        listening_ = true;
    }
}

void ItemHide::OnCellChanged(bool value) {
    if (_itemTag) SetSelectable(_itemTag->Colliders, value == TargetValue);
}

void ItemHide::OnHandChanged(std::shared_ptr<Item>, std::shared_ptr<Item> next) {
    if (next && next == _item) Dispose();
}

void ItemHide::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (StartUp* root = StartUp::Instance())
        root->Inventory()->Hand().UnSubscribeOnItemUpdate(OnItemUpdate(this, &ItemHide::OnHandChanged));
}

void ItemHide::Dispose() {
    // Selectable whatever TargetValue is: an item that was in the hand must never stay hidden.
    if (_itemTag) SetSelectable(_itemTag->Colliders, true);
    // Ended here rather than left to OnDestroy, so no cell change can hide the item again before
    // the component is gone.
    StopObserving();
    StopListening();
    Engine::Object::Destroy(this);
}

void ItemHide::OnDestroy() {
    // This override replaces the base version, which ends the cell binding, so it has to be called
    // explicitly.
    ObservedCellHide::OnDestroy();
    StopListening();
}

}  // namespace GameCore::Item

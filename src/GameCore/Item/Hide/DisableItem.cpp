/*
 * Switches a whole item object on and off with a container's cell until the item is taken. Init
 * resolves the item from its tag, binds the cell and subscribes to the hand; the item's arrival in
 * the hand ends both and destroys this component.
 */
#include "GameCore/Item/Hide/DisableItem.h"

#include <stdexcept>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(DisableItem, "GameCore.Item.DisableItem").Base("Engine.Behaviour");

void DisableItem::Init(BoolCellContainer* observedCell, bool value, ItemTag* itemTag) {
    StartUp* root = StartUp::Instance();
    if (!root) throw std::out_of_range("DisableItem: no item root");
    if (!observedCell) throw std::out_of_range("DisableItem: no observed cell");
    item = root->ItemPresenter()->GetItemByTag(itemTag);
    // Set before Bind, because OnCellChanged compares against it.
    targetValue = value;
    _disposable.Dispose();
    _disposable = observedCell->Cell.Bind(Tidepool::Callback<bool>(this, &DisableItem::OnCellChanged));
    // A repeated Init replaces the cell binding but must not add a second hand subscription.
    if (!listening_) {
        root->Inventory()->Hand().SubscribeOnItemUpdate(OnItemUpdate(this, &DisableItem::OnHandChanged));
        listening_ = true;
    }
}

void DisableItem::OnCellChanged(bool value) { gameObject()->SetActive(value == targetValue); }

void DisableItem::OnHandChanged(std::shared_ptr<Item>, std::shared_ptr<Item> next) {
    // The null check matters when item itself is null: an emptied hand would otherwise count as a
    // match.
    if (!next || next != item) return;
    _disposable.Dispose();
    StopListening();
    Engine::Object::Destroy(this);
}

void DisableItem::StopListening() {
    if (!listening_) return;
    // Cleared first, so the later call from OnDestroy does nothing. The root may already be gone
    // by then, in which case there is no hand to unsubscribe from.
    listening_ = false;
    if (StartUp* root = StartUp::Instance())
        root->Inventory()->Hand().UnSubscribeOnItemUpdate(OnItemUpdate(this, &DisableItem::OnHandChanged));
}

void DisableItem::OnDestroy() {
    _disposable.Dispose();
    StopListening();
}

}  // namespace GameCore::Item

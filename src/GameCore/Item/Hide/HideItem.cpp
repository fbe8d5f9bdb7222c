/*
 * Tracks the items inside a trigger volume and switches their colliders as the container opens and
 * closes. Entering adds an item to the list, leaving or being picked up removes it, and the bound
 * cell updates those still listed.
 */
#include "GameCore/Item/Hide/HideItem.h"

#include <algorithm>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Item/Hide/HideLayers.h"
#include "GameCore/Item/ItemTag.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(HideItem, "GameCore.Item.HideItem").Base("Engine.Behaviour");

void HideItem::Fields(Engine::FieldVisitor& f) { f("_isActive", _isActive); }

void HideItem::Awake() {
    if (_isActive) binding_ = _isActive->Cell.Bind(Tidepool::Callback<bool>(this, &HideItem::OnActiveChanged));
}

void HideItem::OnDestroy() { binding_.Dispose(); }

void HideItem::OnActiveChanged(bool value) {
    for (auto& entry : _itemsInObject)
        if (entry.ItemTag) SetSelectable(entry.ItemTag->Colliders, value);
}

bool HideItem::Contains(const ItemTag* tag) const {
    return std::any_of(_itemsInObject.begin(), _itemsInObject.end(),
                       [tag](const ItemOnObject& e) { return e.ItemTag.get() == tag; });
}

void HideItem::OnTriggerEnter(Engine::Collider* other) {
    // Other trigger colliders are ignored; only solid ones bring an item in.
    if (!other || other->isTrigger()) return;
    ItemTag* tag = other->gameObject()->GetComponentInParent<ItemTag>();
    if (!tag) return;
    if (!Contains(tag)) _itemsInObject.push_back({Engine::Ref<ItemTag>(tag)});
    // With no container set, the volume counts as closed, and since Awake bound nothing, no cell
    // change will open it.
    bool open = _isActive && _isActive->Value;
    if (!open) SetSelectable(tag->Colliders, false);
    tag->PickUpItem.Subscribe(ItemHandler(this, &HideItem::OnPickUp));
    Engine::Debug::Log("HideItem: container open " + std::string(open ? "true" : "false"));
}

void HideItem::OnTriggerExit(Engine::Collider* other) {
    if (!other) return;
    ItemTag* tag = other->gameObject()->GetComponentInParent<ItemTag>();
    if (!tag || !Contains(tag)) return;
    // An item outside must be selectable whatever the container's state, because OnActiveChanged
    // no longer reaches it once Remove has run.
    SetSelectable(tag->Colliders, true);
    Remove(tag);
}

// Only forgets the item; its layers stay as they are.
void HideItem::OnPickUp(ItemTag* tag) { Remove(tag); }

void HideItem::Remove(ItemTag* tag) {
    std::erase_if(_itemsInObject, [tag](const ItemOnObject& e) { return !e.ItemTag || e.ItemTag.get() == tag; });
    tag->PickUpItem.UnSubscribe(ItemHandler(this, &HideItem::OnPickUp));
}

}  // namespace GameCore::Item

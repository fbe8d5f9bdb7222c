/*
 * Keeps the item slots and makes the hand mirror the selected one. Slots are numbered from 1, so
 * slot n lies at index n − 1. Additions, removals and selection changes go through SetSelectedSlot
 * whenever the hand must follow, and listeners are called after the slots have changed.
 */
#include "GameCore/Item/Inventory/Inventory.h"

#include <stdexcept>
#include <string>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Item/Hand/Hand.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "Statistic/GameMetrics.h"

namespace GameCore::Item {

Inventory::Inventory() : _slots(1), hand_(std::make_unique<::GameCore::Item::Hand>()) {}

bool Inventory::IsEmpty() const {
    for (const auto& s : _slots)
        if (s.IsBusy()) return false;
    return true;
}

// Compares addresses: two items of the same type count as different.
bool Inventory::ItemContains(const Item& item) const {
    for (const auto& s : _slots)
        if (s.Item.get() == &item) return true;
    return false;
}

bool Inventory::AddItem(const ItemTag* tag) {
    StartUp* root = StartUp::Instance();
    if (!root) throw std::logic_error("Inventory: no item root");
    return AddItem(root->ItemPresenter()->GetItemByTag(tag));
}

bool Inventory::AddItem(const std::shared_ptr<Item>& item) {
    // A duplicate is refused quietly, without OnFullInventory.
    if (!item || ItemContains(*item)) return false;
    // Read before the slot is filled; afterwards it would be false in any case.
    bool wasEmpty = IsEmpty();
    int n = 0;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].IsEmpty()) {
            n = static_cast<int>(i) + 1;
            break;
        }
    if (n == 0) {
        OnFullInventory.Invoke();
        return false;
    }
    _slots[static_cast<size_t>(n - 1)].Item = item;
    OnChangeItem.Invoke(_slots);
    OnAddItem.Invoke(item);
    // Refreshes the hand when the item landed in the selected slot. If slot 1 is selected and busy
    // and the item goes to slot 2, the hand keeps its item.
    if (n == _selectedSlot) SetSelectedSlot(n);
    // The first item is selected wherever the selection was: with slot 3 of 3 selected, it goes to
    // slot 1 and the selection follows.
    if (wasEmpty) SetSelectedSlot(n);
    Analytics::GameMetrics::SendGameItem(std::string(ItemTypeName(item->Type())), "");
    return true;
}

void Inventory::SetSelectedSlot(int n) {
    if (n < 1 || n > SlotsCount()) throw std::out_of_range("Inventory: slot " + std::to_string(n) + " out of range");
    _selectedSlot = n;
    // The hand changes before OnChangeSelectSlot, so its listeners already see the new item. An
    // empty slot empties the hand.
    hand_->set_Item(_slots[static_cast<size_t>(n - 1)].Item);
    OnChangeSelectSlot.Invoke(n);
}

bool Inventory::ChangeSelectedSlot(SlotPosition position) {
    int n = static_cast<int>(position);
    if (n > SlotsCount()) throw std::invalid_argument("Inventory: no slot " + std::to_string(n));
    SetSelectedSlot(n);
    AudioManager::Play(PlaySettings("itemChange", SoundCategory::Interactive));
    return true;
}

// Here count is the number of slots to add, not the new total: 1 slot and a count of 2 make 3.
void Inventory::ChangeSlotCount(int count) {
    for (int i = 0; i < count; ++i) _slots.emplace_back();
    OnChangeSlotCount.Invoke(SlotsCount());
}

bool Inventory::DeleteCurrentItem() {
    if (_selectedSlot < 1 || _selectedSlot > SlotsCount()) throw std::out_of_range("Inventory: no slot selected");
    // This copy keeps the item alive for OnRemoveItem after its slot is cleared.
    auto item = _slots[static_cast<size_t>(_selectedSlot - 1)].Item;
    if (!item) return false;
    _slots[static_cast<size_t>(_selectedSlot - 1)].Item.reset();
    OnChangeItem.Invoke(_slots);
    OnRemoveItem.Invoke(item);
    SetSelectedSlot(_selectedSlot);
    return true;
}

// Expects a non-null item lying in the selected slot, as DeleteCurrentItem takes whatever is
// there.
bool Inventory::UseUpHeldItem(const std::shared_ptr<Item>& item) {
    bool removed = false;
    try {
        removed = DeleteCurrentItem();
    } catch (const std::exception&) {
        // A listener may throw after the slot was cleared, so the slots themselves tell whether
        // the item is gone.
        removed = !ItemContains(*item);
    }
    if (Hand().Item() == item) {
        try {
            // Hand stores the null before it calls listeners, so the hand is empty even if one of
            // them throws.
            Hand().set_Item(nullptr);
        } catch (const std::exception&) {
        }
    }
    return removed;
}

void Inventory::DeleteAll(const Engine::Vector3* position) {
    for (auto& slot : _slots) {
        if (slot.IsEmpty()) continue;
        auto item = std::move(slot.Item);
        slot.Item.reset();
        OnChangeItem.Invoke(_slots);
        OnRemoveItem.Invoke(item);
        if (position) {
            StartUp* root = StartUp::Instance();
            if (!root) throw std::logic_error("Inventory: no item root");
            root->ItemPresenter()->GetItemTagById(item->Id())->transform()->set_position(*position);
        }
    }
    // The hand is cleared once, after the loop; until then listeners of OnRemoveItem can still
    // find the old item in it.
    hand_->set_Item(nullptr);
}

void Inventory::DeleteAllItemToPos(const Engine::Vector3& position) { DeleteAll(&position); }
void Inventory::DeleteAllItem() { DeleteAll(nullptr); }

}  // namespace GameCore::Item

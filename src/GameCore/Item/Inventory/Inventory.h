#pragma once
// The player's slots, the selected slot and the hand, with events for every change.
#include <memory>
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Item/Hand/IHand.h"
#include "GameCore/Item/Inventory/Slot.h"
#include "engine/math/Math.h"

namespace GameCore::Item {

class ItemTag;

class Inventory {
public:
    enum class SlotPosition { One = 1, Two = 2, Tree = 3 };

    Inventory();

    const std::vector<Slot>& Slots() const { return _slots; }
    int SlotsCount() const { return static_cast<int>(_slots.size()); }
    IHand& Hand() const { return *hand_; }
    int SelectedSlot() const { return _selectedSlot; }
    bool IsEmpty() const;
    bool ItemContains(const Item& item) const;

    // Adds the tag's registered item (an unregistered tag fails in the presenter).
    bool AddItem(const ItemTag* tag);
    // Into the lowest free slot; false for an item already inside or a full inventory.
    bool AddItem(const std::shared_ptr<Item>& item);
    // std::invalid_argument beyond the slot count, std::out_of_range for 0 or less.
    bool ChangeSelectedSlot(SlotPosition position);
    // Appends count empty slots.
    void ChangeSlotCount(int count);
    // Removes the selected slot's item; false when it is empty.
    bool DeleteCurrentItem();
    // Uses up item, the one in the hand: out of the selected slot and out of the hand, going on
    // whatever a step throws; true when it has left the inventory.
    bool UseUpHeldItem(const std::shared_ptr<Item>& item);
    // Empties every slot, putting each item's world copy at position, then empties the hand.
    void DeleteAllItemToPos(const Engine::Vector3& position);
    void DeleteAllItem();

    GameEvent<int> OnChangeSelectSlot;
    GameEvent<std::vector<Slot>> OnChangeItem;
    GameEvent<std::shared_ptr<Item>> OnAddItem;
    GameEvent<std::shared_ptr<Item>> OnRemoveItem;
    GameEvent<int> OnChangeSlotCount;
    GameEvent<> OnFullInventory;

private:
    void SetSelectedSlot(int n);
    void DeleteAll(const Engine::Vector3* position);

    std::vector<Slot> _slots;
    int _selectedSlot = 0;
    std::unique_ptr<IHand> hand_;
};

}  // namespace GameCore::Item

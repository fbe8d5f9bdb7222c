/*
 * Stores the held item and tells the subscribers about each assignment.
 */
#pragma once
#include "GameCore/Item/Hand/IHand.h"

namespace GameCore::Item {

// The hand: the held item and the listeners of its changes.
class Hand : public IHand {
public:
    // A reference to the member, so it shows the new item after set_Item; copy the pointer to keep
    // the old one. The type is fully qualified because this method's name hides the class Item
    // here.
    const std::shared_ptr<::GameCore::Item::Item>& Item() const override { return _item; }
    void set_Item(std::shared_ptr<::GameCore::Item::Item> item) override {
        auto previous = std::move(_item);
        // Stored before the listeners run, so one that reads Item() already sees the new item,
        // even if another listener throws.
        _item = std::move(item);
        onItemUpdate_.Invoke(previous, _item);
    }
    bool IsEmpty() const override { return _item == nullptr; }
    bool IsBusy() const override { return _item != nullptr; }
    void SubscribeOnItemUpdate(OnItemUpdate callback) override { onItemUpdate_.Subscribe(std::move(callback)); }
    void UnSubscribeOnItemUpdate(const OnItemUpdate& callback) override { onItemUpdate_.UnSubscribe(callback); }

private:
    std::shared_ptr<::GameCore::Item::Item> _item;
    GameEvent<std::shared_ptr<::GameCore::Item::Item>, std::shared_ptr<::GameCore::Item::Item>> onItemUpdate_;
};

}  // namespace GameCore::Item

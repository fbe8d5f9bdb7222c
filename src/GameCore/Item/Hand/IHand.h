#pragma once
// The single source of the item in the player's hand.
#include <memory>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Item/Item.h"

namespace GameCore::Item {

// (itemPrevious, itemNext), either may be none.
using OnItemUpdate = Action<std::shared_ptr<Item>, std::shared_ptr<Item>>;

class IHand {
public:
    virtual ~IHand() = default;
    virtual const std::shared_ptr<::GameCore::Item::Item>& Item() const = 0;
    // Raises OnItemUpdate(previous, next), also when next is the same as before.
    virtual void set_Item(std::shared_ptr<::GameCore::Item::Item> item) = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsBusy() const = 0;
    virtual void SubscribeOnItemUpdate(OnItemUpdate callback) = 0;
    virtual void UnSubscribeOnItemUpdate(const OnItemUpdate& callback) = 0;
};

}  // namespace GameCore::Item

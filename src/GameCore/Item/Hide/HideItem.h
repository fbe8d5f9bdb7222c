/*
 * Trigger callbacks keep the list of items inside, and the bound cell decides whether their
 * colliders can be selected.
 */
#pragma once
// A container volume that keeps the items inside it unselectable while the container is closed.
#include <vector>

#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

class ItemTag;

class HideItem : public Engine::Behaviour {
public:
    struct ItemOnObject {
        // Fully qualified because the member has the same name as its type.
        Engine::Ref<::GameCore::Item::ItemTag> ItemTag;
    };

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    // True means open; may be unset.
    Engine::Ref<BoolCellContainer> _isActive;

private:
    void OnActiveChanged(bool value);
    void OnPickUp(ItemTag* tag);
    void Remove(ItemTag* tag);
    bool Contains(const ItemTag* tag) const;

    // Holds one entry per item, even if several of its colliders enter, as OnTriggerEnter checks
    // Contains first.
    std::vector<ItemOnObject> _itemsInObject;
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::Item

#pragma once
// Grants experience for the first pick-up of the item next to it.
#include "Data/GameEventType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Item {

class ItemTag;

class ExpForPickup : public Engine::Behaviour {
public:
    // Authored as "eventType": "type" names the component itself.
    void Fields(Engine::FieldVisitor& f) override { f("eventType", type); }
    void Awake() override;
    void OnDestroy() override;

    Data::GameEventType type = Data::GameEventType::OpenedKitchen;

private:
    void OnPickUp(ItemTag* tag);
    Engine::Ref<ItemTag> _itemTag;
};

}  // namespace GameCore::Item

#pragma once
// Marks a zone with the item it is about; it has no behaviour of its own.
#include "GameCore/Item/ItemType.h"
#include "engine/core/Component.h"

namespace GameCore::Environment {

class MessageZona : public Engine::Behaviour {
public:
    Item::ItemType _itemType{};

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::Environment

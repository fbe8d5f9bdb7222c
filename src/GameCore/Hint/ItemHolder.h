#pragma once
// A place the hint path leads to for an item kind that has no scene item.
#include <map>

#include "GameCore/Item/ItemType.h"
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class ItemHolder : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    Item::ItemType itemType{};

    // The holder registered for the kind, or none.
    static ItemHolder* Get(Item::ItemType type);

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::map<Item::ItemType, Engine::Ref<ItemHolder>> dict;
};

}  // namespace GameCore

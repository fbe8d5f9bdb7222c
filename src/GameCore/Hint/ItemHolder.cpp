/*
 * Keeps a shared map from item kind to the enabled holder, so Get needs no scene search.
 */
#include "GameCore/Hint/ItemHolder.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(ItemHolder, "GameCore.ItemHolder").Base("Engine.Behaviour");

void ItemHolder::Fields(Engine::FieldVisitor& f) { f("itemType", itemType); }

ItemHolder* ItemHolder::Get(Item::ItemType type) {
    auto it = dict.find(type);
    return it == dict.end() ? nullptr : it->second.get();
}

// One entry per kind: a holder enabled later replaces the earlier one.
void ItemHolder::OnEnable() { dict[itemType].Reset(this); }

void ItemHolder::OnDisable() { dict.erase(itemType); }

}  // namespace GameCore

/*
 * Ties a generated item to this point's observed cell through a DisableItem, reusing one the item
 * already has.
 */
#include "GameCore/Item/Generator/DisabledItemTagCreating.h"

#include "GameCore/Item/Hide/DisableItem.h"
#include "GameCore/Item/ItemTag.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(DisabledItemTagCreating, "GameCore.Item.DisabledItemTagCreating").Base("GameCore.Item.ItemTagCreating");

void DisabledItemTagCreating::ApplyCustomHandler(ItemTag* tag) {
    DisableItem* disable = tag->GetComponent<DisableItem>();
    if (!disable) disable = tag->gameObject()->AddComponent<DisableItem>();
    // The wanted value is fixed at true here; TargetObservedValue is not consulted.
    disable->Init(ObservedCell(), true, tag);
}

}  // namespace GameCore::Item

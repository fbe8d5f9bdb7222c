/*
 * Hands the recipe list to the engine's field visitor and refuses every craft.
 */
#include "GameCore/Craft/CraftManager.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::Craft {

ENGINE_REGISTER(CraftManager, "GameCore.Craft.CraftManager").Base("Engine.Behaviour");

void CraftManager::Fields(Engine::FieldVisitor& f) { f("_craftRecipes", _craftRecipes); }

bool CraftManager::CanCreate(const CraftRecipe& recipe, const std::function<bool(const std::string&)>& itemsId) {
    // The answers are dropped, but itemsId, when given, still runs once per listed id, in order.
    for (const std::string& id : recipe.RequiredComponentsId())
        if (itemsId) itemsId(id);
    return false;
}

}  // namespace GameCore::Craft

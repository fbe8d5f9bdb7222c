#pragma once
// The scene's craft recipes. Crafting is closed: CanCreate always answers false.
#include <functional>
#include <string>
#include <vector>

#include "GameCore/Craft/CraftRecipe.h"
#include "engine/core/Component.h"

namespace GameCore::Craft {

class CraftManager : public Engine::Behaviour {
public:
    std::vector<CraftRecipe> _craftRecipes;

    // Asks itemsId about each required id; false in any case.
    static bool CanCreate(const CraftRecipe& recipe, const std::function<bool(const std::string&)>& itemsId);

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::Craft
